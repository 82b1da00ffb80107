/*
 * Checks how the three carousel tools save their boxes to a sectioned settings file in the data
 * folder and load them back. Field lists pair each file key with its box and a distinct value.
 * typeAll turns them into command-line steps, and keysOnDisk decodes the file as GB18030 and lists
 * the keys of its first section in order. Each fixture.run is a separate run, so a round trip
 * saves in one run and loads in the next through the fixture's data folder. Other tests write
 * files by hand to cover the older line format, guards on loaded text, missing or unreadable files
 * and the sidebar's fixed width, and the last test calls SettingsFile directly.
 */
#include "support/TestMain.h"
#include "support/TemplateServerFixture.h"
#include "core/TextCodec.h"
#include "tools/carousels/CarouselFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::testing;

namespace {

// The save and load buttons report their outcome in their own text, which the tests read from a
// dump.
const QString saveButton = QStringLiteral("轮播保存数据按钮");
const QString loadButton = QStringLiteral("轮播载入数据按钮");

// key is the name in the file, box the control it fills, and value a text that no other field in
// the list shares.
struct Field {
    QString key;
    QString box;
    QString value;
};

// The 20 boxes of the general carousel's file, each with a value of its own; the layer content has lines.
QList<Field> generalFields()
{
    // Eight shared boxes, then a picture and a link for each of five slides, then the layer's
    // distance and content: 20 in all. The picture addresses carry ? and & to check that they
    // survive the file.
    QList<Field> fields{{"宽度", "轮播宽度编辑框", "1920"},
                        {"高度", "轮播高度编辑框", "500"},
                        {"正常颜色", "正常颜色编辑框1", "#010101"},
                        {"激活颜色", "激活颜色编辑框1", "#020202"},
                        {"左箭头", "左箭头编辑框", "https://img.example/left.png"},
                        {"右箭头", "右箭头编辑框", "https://img.example/right.png"},
                        {"时间", "轮播时间编辑框", "7"},
                        {"速度", "轮播速度编辑框", "0.3"}};
    for (int i = 1; i <= 5; ++i) {
        fields.append({QString("图片%1").arg(i), QString("图片地址编辑框%1").arg(i),
                       QString("https://img.example/%1.jpg?a=1&b=2").arg(i)});
        fields.append(
            {QString("链接%1").arg(i), QString("海报链接编辑框%1").arg(i), QString("https://shop.example/%1").arg(i)});
    }
    fields.append({"距离中间", "固定层距离中间编辑框", "480"});
    fields.append({"固定层内容", "固定层内容编辑框", "<div>\n  <a href=\"x\">一行</a>\n</div>\n"});
    return fields;
}

// The first eight general fields, five thumbnail addresses, five slide contents with a line break
// each, and the two layer fields: 20 in all.
QList<Field> customFields()
{
    QList<Field> fields = generalFields().mid(0, 8);
    for (int i = 1; i <= 5; ++i)
        fields.append(
            {QString("缩略图地址%1").arg(i), QString("缩略图地址编辑框%1").arg(i), QString("t%1.png").arg(i)});
    const char *ordinals[] = {"一", "二", "三", "四", "五"};
    for (int i = 1; i <= 5; ++i)
        fields.append({QString("第%1屏内容").arg(ordinals[i - 1]), QString("自定义轮播内容编辑框%1").arg(i),
                       QString("<p>slide %1</p>\n<img src=\"s%1.jpg\">").arg(i)});
    fields.append({"距离中间", "固定层距离中间编辑框", "480"});
    fields.append({"固定层内容", "固定层内容编辑框", "<b>\nlayer\n</b>"});
    return fields;
}

// The general list without its two layer fields, with the width set to 190, the value typeAll
// skips.
QList<Field> sidebarFields()
{
    QList<Field> fields = generalFields().mid(0, 18);
    fields[0].value = "190";
    return fields;
}

// Every field typed into its box; multi-line values go through a file, as a user pastes them.
QStringList typeAll(const TemplateServerFixture &fixture, const QList<Field> &fields, bool withLayer)
{
    // Steps come out in field order; the layer switch, when asked for, comes first.
    QStringList steps;
    if (withLayer)
        steps << Set("固定层选择框1", "1");
    // Numbers the scratch files value1.txt, value2.txt and so on, one for each multi-line value.
    int file = 0;
    for (const Field &field : fields) {
        // Only the sidebar list holds 190 as a width, so only its width box is left untyped.
        if (field.box == "轮播宽度编辑框" && field.value == "190")
            continue;  // the sidebar's fixed width
        if (field.value.contains('\n'))
            steps << "--set-file"
                  << field.box + "=" + fixture.writeScratch(QString("value%1.txt").arg(++file), field.value);
        else
            steps << Set(field.box, field.value);
    }
    return steps;
}

// One column of the fields: their keys or their boxes.
QStringList columnOf(const QList<Field> &fields, QString Field::*column)
{
    QStringList texts;
    for (const Field &field : fields)
        texts.append(field.*column);
    return texts;
}

// The keys of the file's one section, in the order they stand.
QStringList keysOnDisk(const QString &path, const QString &section)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Lines are split on CRLF, and empty lines are dropped.
    const QStringList lines = DecodeIncoming(file.readAll(), "charset=GB18030").split("\r\n", Qt::SkipEmptyParts);
    QStringList keys;
    // A file whose first line is any other header gives a one-item list naming the wanted section,
    // so a comparison fails with a readable value; a file that cannot be opened gives an empty
    // list.
    if (lines.value(0) != "[" + section + "]")
        return {"no section " + section};
    // Each key is the text before the first '=', and a line without '=' comes back whole, so a
    // following section header appears among the keys.
    for (const QString &line : lines.mid(1))
        keys.append(line.section('=', 0, 0));
    return keys;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates any missing folders first, so a file can be placed under the data folder before any
    // run has made it.
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

}  // namespace

class CarouselSettingsFileTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Saved in one run, loaded in the next: every box comes back whole, lines and all.
    void saveThenLoadRoundTrips_data()
    {
        // Each row gives the tool, its file, its section and whether the layer is switched on; the
        // sidebar list has no layer fields.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("withLayer");
        QTest::newRow("general") << "GeneralCarouselTool"
                                 << "lunbo1.ini"
                                 << "全屏轮播" << true;
        QTest::newRow("custom") << "CustomCarouselTool"
                                << "lunbo2.ini"
                                << "自定义轮播" << true;
        QTest::newRow("sidebar") << "SidebarCarouselTool"
                                 << "190_lunbo1.ini"
                                 << "190轮播" << false;
    }
    void saveThenLoadRoundTrips()
    {
        QFETCH(QString, window);
        QFETCH(QString, file);
        QFETCH(QString, section);
        QFETCH(bool, withLayer);
        // Any window other than the general and custom tools gets the sidebar list.
        const QList<Field> fields = window == "GeneralCarouselTool"  ? generalFields()
                                    : window == "CustomCarouselTool" ? customFields()
                                                                     : sidebarFields();
        TemplateServerFixture fixture;
        // The custom carousel shows its thumbnail boxes only once thumbnails are chosen.
        const QStringList indicator =
            window == "CustomCarouselTool" ? Set("缩略图轮播单选框", "1") : QStringList{};
        // First run: type every field, save, and dump the save button.
        const CliResult saved = fixture.run(
            window, indicator + typeAll(fixture, fields, withLayer) + Click(saveButton) + Dump({saveButton}));
        QCOMPARE(saved.exitCode, 0);
        QCOMPARE(saved.control(saveButton).value("text").toString(), QString("保存成功"));
        // The file's section must list exactly the field keys, in field order.
        QCOMPARE(keysOnDisk(fixture.savedFile(file), section), columnOf(fields, &Field::key));

        // Second run on the same data folder: load, then dump every box and the load button. No
        // message may show, so no guard rejected any value.
        const CliResult loaded =
            fixture.run(window, Click(loadButton) + Dump(columnOf(fields, &Field::box) + QStringList{loadButton}));
        QCOMPARE(loaded.control(loadButton).value("text").toString(), QString("载入成功"));
        QCOMPARE(loaded.messageTexts(), QStringList{});
        for (const Field &field : fields)
            QCOMPARE(loaded.control(field.box).value("text").toString(), field.value);
    }

    // The old program wrote each value raw on its line; such files still load, a value broken over lines
    // as far as its first line.
    void loadsFilesWrittenTheOldWay()
    {
        TemplateServerFixture fixture;
        // An old-style file with CRLF lines that lacks most keys and breaks its layer content over
        // two lines; the second line holds no '='.
        writeFile(fixture.savedFile("lunbo1.ini"),
                  EncodeGbk("[全屏轮播]\r\n宽度=990\r\n高度=450\r\n图片1=http://img.example/旧.jpg\r\n"
                            "固定层内容=<div>第一行\r\n第二行</div>\r\n距离中间=300\r\n"));
        // The layer is switched on before the load, so the load can fill the layer's height box.
        const CliResult run =
            fixture.run("GeneralCarouselTool",
                        Set("固定层选择框1", "1") + Click(loadButton) +
                            Dump({"轮播宽度编辑框", "轮播高度编辑框", "图片地址编辑框1", "固定层内容编辑框",
                                  "固定层距离中间编辑框", "轮播时间编辑框", "固定层高度编辑框", loadButton}));
        QCOMPARE(run.control(loadButton).value("text").toString(), QString("载入成功"));
        QCOMPARE(run.control("轮播宽度编辑框").value("text").toString(), QString("990"));
        QCOMPARE(run.control("图片地址编辑框1").value("text").toString(), QString("http://img.example/旧.jpg"));
        QCOMPARE(run.control("固定层内容编辑框").value("text").toString(), QString("<div>第一行"));
        QCOMPARE(run.control("固定层距离中间编辑框").value("text").toString(), QString("300"));
        // A key the file lacks reads as empty text, as it always did.
        QCOMPARE(run.control("轮播时间编辑框").value("text").toString(), QString());
        // The layer that is on takes the loaded height.
        QCOMPARE(run.control("固定层高度编辑框").value("text").toString(), QString("450"));
    }

    // A loaded slide that is not code is emptied: its page opens first, so the seller sees which one, and the
    // list names it.
    void aLoadThatEmptiesAHiddenSlideOpensItsPage()
    {
        TemplateServerFixture fixture;
        // Slide one holds code and slide three holds plain text; slide two is absent.
        writeFile(fixture.savedFile("lunbo2.ini"),
                  EncodeGbk("[自定义轮播]\r\n宽度=950\r\n第一屏内容=<p>一</p>\r\n第三屏内容=纯文字\r\n"));
        const CliResult run =
            fixture.run("CustomCarouselTool",
                        Click(loadButton) + Dump({"自定义轮播列表框1", "高级选择夹2", "自定义轮播内容编辑框3"}));
        // The guard's message appears once, the list and the tab both move to index 2, the third
        // slide, and that slide's box is emptied and focused.
        QCOMPARE(run.messageTexts(), QStringList{"亲，这里放代码形式内容哦！！"});
        QCOMPARE(run.control("自定义轮播列表框1").value("currentIndex").toInt(), 2);
        QCOMPARE(run.control("高级选择夹2").value("currentIndex").toInt(), 2);
        QCOMPARE(run.control("自定义轮播内容编辑框3").value("text").toString(), QString());
        QCOMPARE(run.focus(), QString("自定义轮播内容编辑框3"));
    }

    void loadingWithoutASavedFileKeepsTheBoxes()
    {
        TemplateServerFixture fixture;
        // The width is typed as 950 before loading, with no file present.
        const CliResult run =
            fixture.run("GeneralCarouselTool", Set("轮播宽度编辑框", "950") + Click(loadButton) +
                                                   Dump({"轮播宽度编辑框", "轮播时间编辑框", loadButton}));
        QCOMPARE(run.control(loadButton).value("text").toString(), QString("没有保存的数据"));
        QCOMPARE(run.control("轮播宽度编辑框").value("text").toString(), QString("950"));
        // The time box keeps its starting value of 5, and the failed load creates no file.
        QCOMPARE(run.control("轮播时间编辑框").value("text").toString(), QString("5"));
        QVERIFY(!QFileInfo::exists(fixture.savedFile("lunbo1.ini")));
    }

    void failuresSaySo()
    {
        TemplateServerFixture fixture;
        // "数据保存" is a file: nothing can be saved into it.
        writeFile(fixture.dataFolder() + "/数据保存", "not a folder");
        // The save must report failure.
        const CliResult save =
            fixture.run("GeneralCarouselTool", Set("轮播宽度编辑框", "950") + Click(saveButton) + Dump({saveButton}));
        QCOMPARE(save.control(saveButton).value("text").toString(), QString("保存失败！"));

        // A fresh fixture, so the blocked data folder above plays no part in the load test.
        TemplateServerFixture other;
        // A folder where the file should be: there, but not readable as a file.
        QVERIFY(QDir().mkpath(other.savedFile("lunbo2.ini")));
        const CliResult load = other.run("CustomCarouselTool", Set("轮播宽度编辑框", "950") + Click(loadButton) +
                                                                   Dump({loadButton, "轮播宽度编辑框"}));
        QCOMPARE(load.control(loadButton).value("text").toString(), QString("载入失败！"));
        // The failed load leaves the typed width in place.
        QCOMPARE(load.control("轮播宽度编辑框").value("text").toString(), QString("950"));
    }

    void sidebarNeverLoadsItsWidth()
    {
        TemplateServerFixture fixture;
        // The file sets width 300 and height 260; only the height reaches the boxes.
        writeFile(fixture.savedFile("190_lunbo1.ini"), EncodeGbk("[190轮播]\r\n宽度=300\r\n高度=260\r\n"));
        const CliResult run =
            fixture.run("SidebarCarouselTool", Click(loadButton) + Dump({"轮播宽度编辑框", "轮播高度编辑框"}));
        QCOMPARE(run.control("轮播宽度编辑框").value("text").toString(), QString("190"));
        QCOMPARE(run.control("轮播高度编辑框").value("text").toString(), QString("260"));
    }

    // Loaded texts pass the boxes' guards as typed ones do.
    void loadedTextsMeetTheGuards()
    {
        TemplateServerFixture fixture;
        // One custom slide without code and one with code.
        writeFile(fixture.savedFile("lunbo2.ini"),
                  EncodeGbk("[自定义轮播]\r\n第一屏内容=no code here\r\n第二屏内容=<p>ok</p>\r\n"));
        const CliResult custom = fixture.run(
            "CustomCarouselTool", Click(loadButton) + Dump({"自定义轮播内容编辑框1", "自定义轮播内容编辑框2"}));
        QCOMPARE(custom.messageTexts(), QStringList{"亲，这里放代码形式内容哦！！"});
        QCOMPARE(custom.control("自定义轮播内容编辑框1").value("text").toString(), QString());
        QCOMPARE(custom.control("自定义轮播内容编辑框2").value("text").toString(), QString("<p>ok</p>"));

        // The same fixture's data folder now gets a general file whose second picture holds an
        // image tag instead of an address.
        writeFile(fixture.savedFile("lunbo1.ini"), EncodeGbk("[全屏轮播]\r\n图片2=<img src=\"a.jpg\">\r\n"));
        const CliResult general = fixture.run("GeneralCarouselTool", Click(loadButton) + Dump({"图片地址编辑框2"}));
        QCOMPARE(general.messageTexts(), QStringList{"亲，请输入图片地址哦！不是图片代码！"});
        QCOMPARE(general.control("图片地址编辑框2").value("text").toString(), QString());
    }

    // Saving rewrites the tool's own section and keeps whatever else the file holds.
    void savingKeepsOtherSections()
    {
        // Calls the settings file directly on a temporary data root, with no tool run.
        QTemporaryDir data;
        const SettingsFile file = carousel::SidebarCarouselFile();
        // The file starts with a foreign section and a blank line, then the sidebar section with a
        // height.
        writeFile(file.path(data.path()), EncodeGbk("[其他]\r\nk=v\r\n\r\n[190轮播]\r\n高度=1\r\n"));
        // The save passes a height and a value with a line break.
        QCOMPARE(file.save(data.path(), {{"高度", "260"}, {"图片1", "a\nb"}}), SettingsFile::Outcome::Done);
        QHash<QString, QString> values;
        QCOMPARE(file.load(data.path(), values), SettingsFile::Outcome::Done);
        QCOMPARE(values.value("高度"), QString("260"));
        QCOMPARE(values.value("图片1"), QString("a\nb"));
        QCOMPARE(values.value("宽度"), QString());
        // Load returns 18 entries, the same count as sidebarFields, though the save was given two
        // keys and the file held one; the width comes back empty.
        QCOMPARE(values.size(), 18);
        // Read as the first section, the foreign section still opens the file: its key k is
        // followed by the sidebar header, so the tool's section is written after it.
        QCOMPARE(keysOnDisk(file.path(data.path()), "其他").mid(0, 2), (QStringList{"k", "[190轮播]"}));
    }
};

KELVANE_TEST_GUILESS_MAIN(CarouselSettingsFileTest)
#include "CarouselSettingsFileTest.moc"
