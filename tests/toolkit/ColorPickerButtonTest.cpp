#include "support/TestMain.h"
#include "toolkit/ColorPickerButton.h"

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
        auto chooser = std::make_unique<FixedColorChooser>();
        m_chooser = chooser.get();
        ColorChooser::install(std::move(chooser));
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
        QTest::newRow("three digits are not taken") << "#F80"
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
        m_chooser->setAnswer(QColor(0x12, 0xab, 0xef));
        picker.click();
        QCOMPARE(edit.text(), QString("#12ABEF"));
        QCOMPARE(m_chooser->initialColors(), QList<QColor>{QColor(0, 255, 0)});
        QCOMPARE(m_chooser->titles(), QStringList{"选择颜色"});
    }

    void cancellingKeepsTheEditAndAnEmptyEditStartsFromWhite()
    {
        QLineEdit edit;
        ColorPickerButton picker("颜色按钮", "选择颜色", &edit);
        m_chooser->setAnswer(std::nullopt);
        picker.click();
        QCOMPARE(edit.text(), QString());
        QCOMPARE(m_chooser->initialColors(), QList<QColor>{QColor(Qt::white)});
    }
};

KELVANE_TEST_MAIN(ColorPickerButtonTest)
#include "ColorPickerButtonTest.moc"
