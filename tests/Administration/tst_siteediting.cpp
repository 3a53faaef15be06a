#include "TestMain.h"

#include "Controls/ColorPicker.h"
#include "Rules/SiteEditing.h"

#include <QSignalSpy>

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;
using Controls::ColorPickerBase;

class TestSiteEditing : public QObject
{
    Q_OBJECT
private slots:
    void newSiteFromTheBoxes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("boxText");

        QTest::newRow("web address") << "https://example.org/a"
                                     << "Exemple" << true << "https://example.org/a";
        QTest::newRow("normalised when shown again") << "HTTPS://Example.ORG"
                                                     << "" << true << "https://example.org/";
        QTest::newRow("local file path") << "/srv/kiosk/page.html"
                                         << "Page" << true << "file:///srv/kiosk/page.html";
        QTest::newRow("empty box") << ""
                                   << "Titre" << false << "";
        QTest::newRow("bare host name") << "example.org"
                                        << "Titre" << false << "";
        QTest::newRow("relative path") << "pages/a.html"
                                       << "" << false << "";
    }
    void newSiteFromTheBoxes()
    {
        QFETCH(QString, address);
        QFETCH(QString, title);
        QFETCH(bool, accepted);
        QFETCH(QString, boxText);

        const auto site = SiteEditing::makeSite(address, title);
        QCOMPARE(bool(site), accepted);
        if (!site)
            return;
        QCOMPARE(site->title(), title);
        QVERIFY(!site->title().isNull());
        QCOMPARE(site->type(), QStringLiteral("Site"));
        QCOMPARE(site->background(), Color());
        QCOMPARE(site->foreground(), Color());
        QCOMPARE(site->fontFamily(), QString());
        QCOMPARE(site->radius(), 0.0);
        QVERIFY(!site->restrictToUrl());
        QCOMPARE(site->fileName(), QString());
        QCOMPARE(SiteEditing::addressBoxText(*site), boxText);
    }

    void deleteTakesTheRowItself()
    {
        ContentList list;
        const auto first = SiteEditing::makeSite(QStringLiteral("https://a.org/"), QStringLiteral("A"));
        const auto second = SiteEditing::makeSite(QStringLiteral("https://a.org/"), QStringLiteral("A"));
        list.append(first);
        list.append(second);
        QVERIFY(SiteEditing::removeSite(&list, second.get()));
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).get(), first.get());
        // Not in the list, or not a site: nothing happens.
        QVERIFY(!SiteEditing::removeSite(&list, second.get()));
        ImageContent image(QStringLiteral("/i/a.jpg"), QStringLiteral("a.jpg"), QString());
        QVERIFY(!SiteEditing::removeSite(&list, &image));
        QVERIFY(!SiteEditing::removeSite(&list, nullptr));
        QCOMPARE(list.size(), 1);
    }

    void sliderText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole number") << 100.0 << "fr_FR"
                                      << "100";
        QTest::newRow("decimal comma") << 52.5 << "fr_FR"
                                       << "52,5";
        QTest::newRow("decimal point") << 52.5 << "en_US"
                                       << "52.5";
        QTest::newRow("no group separator") << 1234.25 << "fr_FR"
                                            << "1234,25";
        QTest::newRow("shortest form") << 0.1 + 0.2 << "en_US"
                                       << "0.30000000000000004";
    }
    void sliderText()
    {
        QFETCH(double, value);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QCOMPARE(SiteEditing::generalNumberText(value, QLocale(locale)), text);
    }

    void hexText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("with alpha") << "#80FF0000" << true << "#80FF0000";
        QTest::newRow("without alpha is opaque") << "#00ff00" << true << "#FF00FF00";
        QTest::newRow("without the hash") << "ff0000ff" << true << "#FF0000FF";
        QTest::newRow("blanks around") << "  #112233 " << true << "#FF112233";
        QTest::newRow("too short") << "#fff" << false << "";
        QTest::newRow("not hexadecimal") << "#GG0000" << false << "";
        QTest::newRow("a C prefix") << "0x123456" << false << "";
    }
    void hexText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, normalised);
        ColorPickerBase picker;
        picker.setColor(QColor(1, 2, 3, 4));
        QSignalSpy edited(&picker, &ColorPickerBase::colorEdited);
        QCOMPARE(picker.setHexText(text), valid);
        QCOMPARE(picker.hexText(), valid ? normalised : QStringLiteral("#04010203"));
        QCOMPARE(edited.size(), valid ? 1 : 0);
    }

    void pickerKeepsHueAndAlpha()
    {
        ColorPickerBase picker;
        QSignalSpy edited(&picker, &ColorPickerBase::colorEdited);
        QSignalSpy changed(&picker, &ColorPickerBase::ColorChanged);
        // A stored colour comes back exactly, alpha included, and raises no edit.
        const QColor stored = QColor::fromRgba(0x7f1a2b3c);
        picker.setColor(stored);
        QCOMPARE(picker.color().rgba(), stored.rgba());
        QCOMPARE(edited.size(), 0);
        QCOMPARE(changed.size(), 1);

        picker.setHue(0.5);
        picker.setSaturationValue(1, 1);
        QCOMPARE(picker.color().hsvHueF(), 0.5f);
        // Through black and back: the hue and saturation are those the administrator had chosen.
        picker.setValue(0);
        QCOMPARE(picker.color().rgb() & 0xffffff, 0u);
        picker.setValue(1);
        QCOMPARE(picker.hue(), 0.5);
        QCOMPARE(picker.saturation(), 1.0);
        picker.setAlpha(2);
        QCOMPARE(picker.alpha(), 1.0);
        QCOMPARE(picker.color().alpha(), 255);
        QVERIFY(edited.size() >= 4);
        // Setting black from outside keeps the hue too.
        picker.setColor(Qt::black);
        QCOMPARE(picker.hue(), 0.5);
    }
};

KIOSK_TEST_MAIN(TestSiteEditing)
#include "tst_siteediting.moc"
