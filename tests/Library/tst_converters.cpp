/*
 * Checks the value converters one call at a time, without opening a window. Rows in a table pair a
 * converter factory and its input with either an expected value or a kind of exception, and a
 * single test body runs them all on a new converter per row. The media checks put real files,
 * pipes and folders in a temporary directory and expect a warning in the log for a refused path.
 * The remaining tests cover the way back from target to source, and the search for a converter by
 * its key, from an item up through its page to the application.
 */
#include "TestMain.h"

#include "Converters/BooleanToVisibilityConverter.h"
#include "Converters/DoubleToRadiusConverter.h"
#include "Converters/PathToMediaSourceConverter.h"
#include "Converters/PercentageConverter.h"
#include "Converters/StringToFontConverter.h"
#include "Converters/ThumbnailToImageConverter.h"
#include "Converters/UriToStringConverter.h"
#include "Converters/ValueConverter.h"

#include "DataModel/FileLimits.h"

#include "platform/Exceptions.h"
#include "platform/Page.h"
#include "platform/Uri.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>
#include <functional>
#include <limits>
#include <sys/stat.h>

using namespace VantorelKiosk;
using namespace VantorelKiosk::Converters;

// QTest stores table columns as QVariant, so the factory type must be known to the meta-type
// system before addColumn and QFETCH name it. The macro has to stand at global scope, outside the
// namespace below.
Q_DECLARE_METATYPE(std::function<IValueConverter *()>)

namespace {
// The outcome a table row expects. Rows carry it as int, so the enum needs no meta-type
// declaration of its own, and convert() compares it with the exception it actually caught.
enum class Failure
{
    None,
    InvalidCast,
    Format,
    Argument,
    NotImplemented
};

// A combo-box item as the administration page's font list holds them.
class FontItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant Content MEMBER content)
public:
    // Reachable from outside only through the property Content, since the class is local to this
    // test. A converter that reads the text must therefore go through the meta-object system
    // rather than cast to a known item type.
    QVariant content;
};

// Encodes a small picture in memory, so the thumbnail test needs no file. Width and height differ
// (8 by 6) so that swapping them would show in the size comparison.
QByteArray pngBytes()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The image writer needs an open device. The buffer writes straight into bytes, which is
    // declared first and so outlives it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

class ConvertersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Number texts such as "0.25" must not depend on the language settings of the machine that
    // runs the tests.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Rows hold a factory instead of a converter, because a converter made here would be shared
    // with the table and would need an owner. A row that expects a failure leaves its expected
    // value empty; convert() never looks at it then.
    void convert_data()
    {
        using Make = std::function<IValueConverter *()>;
        QTest::addColumn<Make>("make");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("parameter");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<int>("failure");

        const Make boolToVisibility = [] { return new BooleanToVisibilityConverter(); };
        // The same converter with its two results exchanged, so true gives Collapsed and false
        // gives Visible. Both properties are set, as changing one alone would map both inputs to
        // the same visibility.
        const Make inverted = [] {
            auto *converter = new BooleanToVisibilityConverter();
            converter->setOnTrue(Visibility::Collapsed);
            converter->setOnFalse(Visibility::Visible);
            return converter;
        };
        const Make percentage = [] { return new PercentageConverter(); };
        const Make radius = [] { return new DoubleToRadiusConverter(); };
        const Make media = [] { return new PathToMediaSourceConverter(); };
        const Make uri = [] { return new UriToStringConverter(); };
        const Make font = [] { return new StringToFontConverter(); };
        const Make thumbnail = [] { return new ThumbnailToImageConverter(); };
        const auto ok = int(Failure::None);

        QTest::newRow("true is visible") << boolToVisibility << QVariant(true) << QVariant()
                                         << QVariant::fromValue(Visibility::Visible) << ok;
        QTest::newRow("false is collapsed") << boolToVisibility << QVariant(false) << QVariant()
                                            << QVariant::fromValue(Visibility::Collapsed) << ok;
        QTest::newRow("inverted true")
            << inverted << QVariant(true) << QVariant() << QVariant::fromValue(Visibility::Collapsed) << ok;
        QTest::newRow("inverted false")
            << inverted << QVariant(false) << QVariant() << QVariant::fromValue(Visibility::Visible) << ok;
        // Only a real bool is accepted. The text "true" is refused with a cast error, although
        // QVariant itself could turn it into a bool.
        QTest::newRow("a text is no truth value") << boolToVisibility << QVariant(QStringLiteral("true"))
                                                  << QVariant() << QVariant() << int(Failure::InvalidCast);

        // Value times parameter: 200 * 0.5 = 100.0. The expected value is a double even though the
        // input is an int, and convert() checks that type as well.
        QTest::newRow("200 by 0.5") << percentage << QVariant(200) << QVariant(0.5) << QVariant(100.0) << ok;
        QTest::newRow("texts are read as numbers")
            << percentage << QVariant(QStringLiteral("40")) << QVariant(QStringLiteral("0.25"))
            << QVariant(10.0) << ok;
        // An empty variant is treated as the number 0, so 0 * 3.0 = 0.0, while a text that holds
        // no number is a format error and not 0.
        QTest::newRow("none counts as 0") << percentage << QVariant() << QVariant(3.0) << QVariant(0.0) << ok;
        QTest::newRow("a word is not a number") << percentage << QVariant(QStringLiteral("abc"))
                                                << QVariant(1.0) << QVariant() << int(Failure::Format);

        QTest::newRow("radius 12.5") << radius << QVariant(12.5) << QVariant()
                                     << QVariant::fromValue(CornerRadius { 12.5, 12.5, 12.5, 12.5 }) << ok;
        QTest::newRow("radius 0 is square")
            << radius << QVariant(0.0) << QVariant() << QVariant::fromValue(CornerRadius {}) << ok;
        // A radius must be finite and not negative. Both rows carry a proper double, so the
        // refusal is an argument error; the text in the row after them fails earlier, as a wrong
        // type, because this converter does not read numbers from texts.
        QTest::newRow("negative radius")
            << radius << QVariant(-1.0) << QVariant() << QVariant() << int(Failure::Argument);
        QTest::newRow("infinite radius") << radius << QVariant(std::numeric_limits<double>::infinity())
                                         << QVariant() << QVariant() << int(Failure::Argument);
        QTest::newRow("radius from a text") << radius << QVariant(QStringLiteral("3")) << QVariant()
                                            << QVariant() << int(Failure::InvalidCast);

        // An empty variant, a null text and an empty text all mean that there is nothing to show.
        // The result is an empty variant, not a variant holding an empty URL and not an exception.
        QTest::newRow("no path, no source") << media << QVariant() << QVariant() << QVariant() << ok;
        QTest::newRow("null text, no source")
            << media << QVariant(QString()) << QVariant() << QVariant() << ok;
        QTest::newRow("empty text, no source")
            << media << QVariant(QStringLiteral("")) << QVariant() << QVariant() << ok;
        // The space and the # are part of the file name. Parsed as an ordinary URL, the text would
        // be cut at the #, with "1.mp4" taken for a fragment; fromLocalFile keeps the name whole.
        QTest::newRow("file path") << media << QVariant(QStringLiteral("/srv/kiosk/video folder/a#1.mp4"))
                                   << QVariant()
                                   << QVariant(QUrl::fromLocalFile(
                                          QStringLiteral("/srv/kiosk/video folder/a#1.mp4")))
                                   << ok;
        QTest::newRow("web address") << media << QVariant(QStringLiteral("https://example.org/v.mp4"))
                                     << QVariant()
                                     << QVariant(QUrl(QStringLiteral("https://example.org/v.mp4"))) << ok;
        // Neither an absolute path nor an address with a scheme, so there is nothing to resolve it
        // against and it is a format error.
        QTest::newRow("relative path") << media << QVariant(QStringLiteral("videos/a.mp4")) << QVariant()
                                       << QVariant() << int(Failure::Format);

        // Scheme and host are put in lower case, while the path keeps its capital: "/Page" stays
        // as it is, since paths may be case-sensitive.
        QTest::newRow("host in lower case")
            << uri << QVariant::fromValue(Platform::Uri(QStringLiteral("HTTPS://WWW.Example.ORG/Page")))
            << QVariant() << QVariant(QStringLiteral("https://www.example.org/Page")) << ok;
        QTest::newRow("a text is no address") << uri << QVariant(QStringLiteral("https://example.org/"))
                                              << QVariant() << QVariant() << int(Failure::InvalidCast);

        QTest::newRow("font of a text is refused") << font << QVariant(QStringLiteral("Lato")) << QVariant()
                                                   << QVariant() << int(Failure::InvalidCast);

        QTest::newRow("no thumbnail") << thumbnail << QVariant() << QVariant() << QVariant() << ok;
        QTest::newRow("thumbnail from a text") << thumbnail << QVariant(QStringLiteral("x.png")) << QVariant()
                                               << QVariant() << int(Failure::InvalidCast);
    }

    // Runs one row. A row that expects an exception fails at the first comparison in the try block
    // if Convert returns normally, because failure is then not None. A row that expects a value
    // fails in the catch block that takes the exception.
    void convert()
    {
        QFETCH(std::function<IValueConverter *()>, make);
        QFETCH(QVariant, value);
        QFETCH(QVariant, parameter);
        QFETCH(QVariant, expected);
        QFETCH(int, failure);
        // Takes ownership of what the factory returns, so the converter is also released when a
        // comparison returns early or Convert throws.
        std::unique_ptr<IValueConverter> converter(make());
        try {
            const QVariant result = converter->Convert(value, QString(), parameter, QString());
            QCOMPARE(failure, int(Failure::None));
            // Compared separately because QVariant's equality converts between number types: an
            // int 100 would equal the expected double 100.0 and hide a changed result type.
            QCOMPARE(result.metaType(), expected.metaType());
            QCOMPARE(result, expected);
        } catch (const Platform::InvalidCastException &) {
            // UriFormatException and FormatException are caught separately but count as the same
            // outcome, so rows need not tell which of the two a converter throws.
            QCOMPARE(failure, int(Failure::InvalidCast));
        } catch (const Platform::UriFormatException &) {
            QCOMPARE(failure, int(Failure::Format));
        } catch (const Platform::FormatException &) {
            QCOMPARE(failure, int(Failure::Format));
        } catch (const Platform::ArgumentException &) {
            QCOMPARE(failure, int(Failure::Argument));
        }
    }

    // Pictures, thumbnails and videos are opened by readers of their own; what is not a regular file
    // of a sane size never reaches them.
    void mediaSourcesOnlyForRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shown");
        QTest::newRow("regular file") << "file" << true;
        QTest::newRow("missing file: its reader says so") << "missing" << true;
        QTest::newRow("device") << "device" << false;
        QTest::newRow("named pipe") << "pipe" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("larger than a picture may be") << "huge" << false;
    }
    // Sends one path through both entries: pathToSource, which applies the picture limit, and
    // PathToMediaSourceConverter, which applies the video limit.
    void mediaSourcesOnlyForRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        // For the kind "missing" nothing is created under this name, so the path is passed on
        // although no file exists.
        QString path = dir.filePath(QStringLiteral("media"));
        if (kind == QLatin1String("file") || kind == QLatin1String("huge")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Sparse: no disk space is used.
            QVERIFY(file.resize(kind == QLatin1String("huge") ? DataModel::FileLimits::Picture + 1 : 10));
        } else if (kind == QLatin1String("device")) {
            // A device can be read without end and reports no useful size, so a size limit alone
            // would not stop it.
            path = QStringLiteral("/dev/zero");
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("media")));
        }
        const QUrl source = QUrl::fromLocalFile(path);
        // ignoreMessage does more than silence the warning: the test fails if the announced
        // message does not arrive. For the wrong kinds of file the whole text is fixed; for the
        // oversized file only its start is compared.
        if (!shown && kind != QLatin1String("huge"))
            QTest::ignoreMessage(QtWarningMsg,
                qPrintable(QStringLiteral("media file %1 not shown: not a regular file").arg(path)));
        else if (!shown)
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^media file .* not shown: ")));
        QCOMPARE(ConverterResources::pathToSource(path), shown ? source : QUrl());
        // Videos have a larger limit than pictures.
        const bool videoShown = shown || kind == QLatin1String("huge");
        // The call above has used up its announced message, so the second conversion needs one of
        // its own. The huge file is one byte over the picture limit and passes as a video, hence
        // no warning is announced for it.
        if (!videoShown)
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^media file .* not shown: ")));
        PathToMediaSourceConverter media;
        // A refused path gives a variant that holds an empty URL, unlike a missing path, which
        // gives an empty variant.
        QCOMPARE(media.Convert(path, {}, {}, {}), QVariant(videoShown ? source : QUrl()));
    }

    void fontFromComboBoxItem()
    {
        FontItem item;
        item.content = QStringLiteral("Lato");
        StringToFontConverter converter;
        // Passed as a plain QObject pointer, the form in which convert() cannot easily list it,
        // since the item has to stay alive during the call.
        QCOMPARE(converter.Convert(QVariant::fromValue<QObject *>(&item), {}, {}, {}),
            QVariant(QStringLiteral("Lato")));
    }

    void thumbnailDecodedAtOnce()
    {
        ThumbnailToImageConverter converter;
        const QVariant result = converter.Convert(pngBytes(), {}, {}, {});
        // If the result held anything but a decoded image, value<QImage>() would give a null image
        // of size 0 by 0 and the comparison would fail.
        QCOMPARE(result.value<QImage>().size(), QSize(8, 6));
    }

    void convertBack_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("visible") << QVariant::fromValue(Visibility::Visible) << QVariant(true);
        QTest::newRow("collapsed") << QVariant::fromValue(Visibility::Collapsed) << QVariant(false);
        // A value that is no Visibility gives the unset marker instead of an exception, unlike the
        // forward direction.
        QTest::newRow("a text") << QVariant(QStringLiteral("Visible")) << unsetValue();
    }

    void convertBack()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        BooleanToVisibilityConverter converter;
        const QVariant result = converter.ConvertBack(value, {}, {}, {});
        // The marker is compared by its own test function first; values are compared only when a
        // real one is expected.
        QCOMPARE(isUnsetValue(result), isUnsetValue(expected));
        if (!isUnsetValue(expected))
            QCOMPARE(result, expected);
    }

    // These converters work in one direction only. The argument is the same plain double for all
    // of them, because they must refuse before its type matters.
    void otherConvertBacksAreNotImplemented()
    {
        const std::vector<std::function<IValueConverter *()>> makers {
            [] { return new PathToMediaSourceConverter(); },
            [] { return new PercentageConverter(); },
            [] { return new ThumbnailToImageConverter(); },
            [] { return new DoubleToRadiusConverter(); },
            [] { return new StringToFontConverter(); },
            [] { return new UriToStringConverter(); },
        };
        for (const auto &make : makers) {
            std::unique_ptr<IValueConverter> converter(make());
            QVERIFY_THROWS_EXCEPTION(
                Platform::NotImplementedException, converter->ConvertBack(QVariant(1.0), {}, {}, {}));
        }
    }

    // A binding looks in its page's resources first, then in the application's.
    void resourceKeyLookup()
    {
        Platform::Page page;
        // Child is tied to the page both as QObject and as visual item, grandChild below only
        // visually, so the search has to climb through parentItem(). The declaration order matters
        // too: the items on the stack are destroyed before the page, which would otherwise delete
        // child itself.
        QQuickItem child(&page);
        child.setParentItem(&page);
        QQuickItem grandChild;
        grandChild.setParentItem(&child);

        IValueConverter *application
            = ConverterResources::applicationResource(QStringLiteral("boolToVisibility"));
        QVERIFY(application);
        QCOMPARE(ConverterResources::find(&grandChild, QStringLiteral("boolToVisibility")), application);
        for (const char *key : { "PathToMedia", "stringToFont", "doubleToRadius" })
            QVERIFY(ConverterResources::find(&grandChild, QString::fromLatin1(key)));
        QVERIFY(!ConverterResources::find(&grandChild, QStringLiteral("unknownKey")));

        // With the same key as the application's converter, the page's own one now wins. Once it
        // is renamed, the application's is found again, so a search must go by the current keys
        // and not by a remembered result.
        auto *own = new BooleanToVisibilityConverter(&page);
        own->setKey(QStringLiteral("boolToVisibility"));
        QCOMPARE(ConverterResources::find(&grandChild, QStringLiteral("boolToVisibility")), own);
        own->setKey(QStringLiteral("other"));
        QCOMPARE(ConverterResources::find(&grandChild, QStringLiteral("boolToVisibility")), application);
    }
};

// The classes with Q_OBJECT are declared in this source file and not in a header, so the generated
// moc file has to be included at its end; without it their meta-object code is missing at link
// time.
KIOSK_TEST_MAIN(ConvertersTest)
#include "tst_converters.moc"
