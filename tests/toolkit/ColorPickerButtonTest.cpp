/*
 * Tests how ColorPickerButton reads and writes the colour of its linked line edit. Each test
 * installs a FixedColorChooser as the colour service. A click then gets a preset answer, and the
 * chooser records the initial colour and title it was asked with.
 */
#include "support/TestMain.h"
#include "toolkit/ColorPickerButton.h"

#include "platform/Services.h"
#include "platform/doubles/RecordingServices.h"

#include <QLineEdit>
#include <QTest>

using namespace kelvane;

class ColorPickerButtonTest final : public QObject {
    Q_OBJECT

    FixedColorChooser *m_chooser = nullptr;

private Q_SLOTS:
    void init()
    {
        // The raw pointer is taken before ownership moves to Services, so tests can set answers
        // afterwards.
        auto chooser = std::make_unique<FixedColorChooser>();
        m_chooser = chooser.get();
        Services::install(std::move(chooser));
    }

    void heldColourComesFromTheLinkedEdit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("held");
        QTest::newRow("six digits") << "#ff8800"
                                    << "#FF8800";
        QTest::newRow("blanks around") << " #FF8800 "
                                       << "#FF8800";
        QTest::newRow("empty") << ""
                               << "";
        // Each of three digits is doubled, so #F80 becomes #FF8800; anything other than hex #RGB
        // or #RRGGBB after trimming is held as empty.
        QTest::newRow("three digits") << "#F80"
                                      << "#FF8800";
        QTest::newRow("three digits, black") << "#000"
                                             << "#000000";
        QTest::newRow("three digits, lower case") << "#abc"
                                                  << "#AABBCC";
        QTest::newRow("four digits are not taken") << "#F800"
                                                   << "";
        QTest::newRow("five digits are not taken") << "#F8000"
                                                   << "";
        QTest::newRow("a colour name is not taken") << "red"
                                                    << "";
        QTest::newRow("not hexadecimal") << "#GG0000"
                                         << "";
    }
    void heldColourComesFromTheLinkedEdit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, held);
        QLineEdit edit;
        ColorPickerButton picker("颜色按钮", "选择颜色", &edit);
        edit.setText(typed);
        QCOMPARE(picker.colorText(), held);
        QCOMPARE(picker.objectName(), QString("颜色按钮"));
    }

    void aChosenColourIsWrittenUpperCase()
    {
        QLineEdit edit("#00ff00");
        ColorPickerButton picker("颜色按钮", "选择颜色", &edit);
        // The answer 0x12, 0xab, 0xef is written as #12ABEF; the dialog opened on the edit's
        // #00ff00, which is QColor(0, 255, 0).
        m_chooser->setAnswer(QColor(0x12, 0xab, 0xef));
        picker.click();
        QCOMPARE(edit.text(), QString("#12ABEF"));
        QCOMPARE(m_chooser->initialColors(), QList<QColor>{QColor(0, 255, 0)});
        QCOMPARE(m_chooser->titles(), QStringList{"选择颜色"});
    }

    // A short colour shows as its swatch and the dialog opens on it.
    void aThreeDigitColourOpensTheDialogOnIt()
    {
        QLineEdit edit("#abc");
        ColorPickerButton picker("颜色按钮", "选择颜色", &edit);
        // A pixel of the icon's pixmap must read #AABBCC, the held colour of the short form.
        const QImage swatch = picker.icon().pixmap(picker.iconSize()).toImage();
        const QPoint middle(swatch.width() / 2, swatch.height() / 4);
        QCOMPARE(swatch.pixelColor(middle), QColor(0xaa, 0xbb, 0xcc));
        // nullopt is the chooser's answer for a cancelled dialog.
        m_chooser->setAnswer(std::nullopt);
        picker.click();
        QCOMPARE(m_chooser->initialColors(), QList<QColor>{QColor(0xaa, 0xbb, 0xcc)});
        // Cancelling leaves the edit as typed, short lower-case form included.
        QCOMPARE(edit.text(), QString("#abc"));
    }

    void cancellingKeepsTheEditAndAnEmptyEditStartsFromWhite()
    {
        QLineEdit edit;
        ColorPickerButton picker("颜色按钮", "选择颜色", &edit);
        m_chooser->setAnswer(std::nullopt);
        picker.click();
        QCOMPARE(edit.text(), QString());
        // An empty edit holds no colour, so the dialog starts from white.
        QCOMPARE(m_chooser->initialColors(), QList<QColor>{QColor(Qt::white)});
    }
};

KELVANE_TEST_MAIN(ColorPickerButtonTest)
#include "ColorPickerButtonTest.moc"
