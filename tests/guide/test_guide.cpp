// SPDX-License-Identifier: GPL-3.0-or-later

// The classroom guides as the programs show them, the Italian docs/guida.md and the English
// docs/guide.md: every picture found and no wider than asked, every link of the contents reaching a
// heading, F1 opening one window on the guide in the language the program speaks, a guide that
// cannot be read said so, and the PDF holding its text, the same bytes each time.

#include "guide_window.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>

using namespace zavrelo;

namespace {

const QString italianGuide = QStringLiteral(ZAVRELO_DOCS "/guida.md");
const QString englishGuide = QStringLiteral(ZAVRELO_DOCS "/guide.md");

QString guideMarkdown(const QString& guidePath)
{
    QFile file(guidePath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A row for each guide: its path, its title and its first chapter.
void guideColumns()
{
    QTest::addColumn<QString>("guidePath");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstChapter");
}
void addGuideRows(const char* suffix = "")
{
    QTest::addRow("Italian%s", suffix) << italianGuide << guideTitle << QStringLiteral("1. Avviare il programma");
    QTest::addRow("English%s", suffix) << englishGuide << QStringLiteral("Zavrelo — a teacher's guide")
                                       << QStringLiteral("1. Starting the program");
}

// The links of the Markdown text matching the pattern's first group.
QStringList linksIn(const QString& markdown, const QString& pattern)
{
    QStringList links;
    for (const QRegularExpressionMatch& m : QRegularExpression(pattern).globalMatch(markdown))
        links << m.captured(1);
    return links;
}

struct Picture {
    QString name;
    QImage image;
    qreal width;
};

std::vector<Picture> picturesOf(const QTextDocument& document)
{
    std::vector<Picture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
                const QImage image = document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
                pictures.push_back({format.name(), image, format.width() > 0 ? format.width() : image.width()});
            }
    return pictures;
}

QSet<QString> anchorsOf(const QTextDocument& document)
{
    QSet<QString> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames())
                anchors << name;
    return anchors;
}

} // namespace

class GuideTest : public QObject {
    Q_OBJECT

private slots:
    void headingAnchors_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("anchor");
        QTest::addRow("apostrophe") << "2. La finestra dell'animazione" << "2-la-finestra-dellanimazione";
        QTest::addRow("accent kept") << "5. I numeri nelle caselle è" << "5-i-numeri-nelle-caselle-è";
        QTest::addRow("colon and dash") << "Dal terminale: zavrelo-map" << "dal-terminale-zavrelo-map";
        QTest::addRow("question mark") << "Un esempio: per quale partenza la sonda guadagna di più?"
                                       << "un-esempio-per-quale-partenza-la-sonda-guadagna-di-più";
        QTest::addRow("capitals and underscore") << "Il Piano_e le unità" << "il-piano_e-le-unità";
    }
    void headingAnchors()
    {
        QFETCH(QString, heading);
        QFETCH(QString, anchor);
        QCOMPARE(headingAnchor(heading), anchor);
    }

    // Each picture the Markdown links is laid out, read from beside the guide, at most as wide as asked.
    void picturesFound_data()
    {
        QTest::addColumn<QString>("guidePath");
        QTest::addColumn<qreal>("width");
        for (const QString& guide : {italianGuide, englishGuide}) {
            QTest::addRow("%s, the window's", qPrintable(guide)) << guide << qreal(880);
            QTest::addRow("%s, a printed page's", qPrintable(guide)) << guide << qreal(600);
        }
    }
    void picturesFound()
    {
        QFETCH(QString, guidePath);
        QFETCH(qreal, width);
        const QStringList linked = linksIn(guideMarkdown(guidePath), QStringLiteral(R"(!\[[^\]]*\]\(([^)]+)\))"));
        QVERIFY(linked.size() >= 4);
        const GuideDocument guide = loadGuide(guidePath, width);
        QVERIFY2(guide.document, qPrintable(guide.error));
        const std::vector<Picture> pictures = picturesOf(*guide.document);
        QCOMPARE(qsizetype(pictures.size()), linked.size());
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            QCOMPARE(pictures[i].name, linked[qsizetype(i)]);
            QVERIFY2(!pictures[i].image.isNull(), qPrintable(pictures[i].name));
            QVERIFY2(pictures[i].width <= width, qPrintable(pictures[i].name));
        }
    }

    // The contents' links and the chapters' references reach a heading of the guide as laid out; the
    // first heading is the guide's title.
    void linksReachHeadings_data()
    {
        guideColumns();
        addGuideRows();
    }
    void linksReachHeadings()
    {
        QFETCH(QString, guidePath);
        QFETCH(QString, title);
        const QStringList links = linksIn(guideMarkdown(guidePath), QStringLiteral(R"(\]\(#([^)]+)\))"));
        QVERIFY(links.size() >= 9);
        const GuideDocument guide = loadGuide(guidePath, 600);
        QVERIFY(guide.document);
        const QSet<QString> anchors = anchorsOf(*guide.document);
        for (const QString& link : links)
            QVERIFY2(anchors.contains(link), qPrintable(link));
        QCOMPARE(guide.document->metaInformation(QTextDocument::DocumentTitle), title);
    }

    // F1 opens the one guide window, on the guide and its pictures, titled as the guide; a second F1
    // raises it.
    void keyOpensOneWindow_data()
    {
        guideColumns();
        addGuideRows();
    }
    void keyOpensOneWindow()
    {
        QFETCH(QString, guidePath);
        QFETCH(QString, title);
        QFETCH(QString, firstChapter);
        QWidget window;
        addGuideKey(window, guidePath);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        QTest::keyClick(&window, Qt::Key_F1);
        QList<GuideWindow*> guides;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* guide = qobject_cast<GuideWindow*>(w); guide && guide->isVisible())
                guides << guide;
        QCOMPARE(guides.size(), 1);
        GuideWindow* guide = guides.front();
        QCOMPARE(guide->windowTitle(), title);
        QVERIFY(guide->guide());
        QCOMPARE(guide->document(), guide->guide());
        QVERIFY(guide->toPlainText().contains(firstChapter));
        for (const Picture& picture : picturesOf(*guide->document()))
            QVERIFY2(!picture.image.isNull(), qPrintable(picture.name));
        guide->close();
    }

    // The installed guide is the one in the language the program speaks, guida.md or guide.md in one
    // folder; F1 without a guide of its own opens it, in the language of the moment it is pressed,
    // the window on the other language's guide giving way.
    void installedGuideFollowsTheLanguage()
    {
        const QString italian = installedGuidePath(Language::Italian);
        const QString english = installedGuidePath(Language::English);
        QCOMPARE(QFileInfo(italian).fileName(), QStringLiteral("guida.md"));
        QCOMPARE(QFileInfo(english).fileName(), QStringLiteral("guide.md"));
        QCOMPARE(QFileInfo(english).path(), QFileInfo(italian).path());

        QWidget window;
        addGuideKey(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto openGuides = [] {
            QStringList paths;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* guide = qobject_cast<GuideWindow*>(w); guide && guide->isVisible())
                    paths << guide->markdownPath();
            return paths;
        };
        for (const auto& [language, path] : {std::pair{Language::English, english}, std::pair{Language::Italian, italian}}) {
            installLanguage(*qApp, language);
            QCOMPARE(installedGuidePath(), path);
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTest::keyClick(&window, Qt::Key_F1);
            QCOMPARE(openGuides(), QStringList{path});
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<GuideWindow*>(w))
                w->close();
    }

    void missingGuideSaid()
    {
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("guida.md"));
        GuideWindow window(path);
        QVERIFY(!window.guide());
        QVERIFY(window.toPlainText().startsWith(QStringLiteral("La guida non si può leggere (") + path + u')'));
    }

    // The PDF holds the guide's text on A4 pages, the same bytes every time; a file that cannot be
    // written is said so.
    void printedGuide_data()
    {
        guideColumns();
        addGuideRows();
    }
    void printedGuide()
    {
        QFETCH(QString, guidePath);
        QFETCH(QString, title);
        const QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("a.pdf"));
        const QString second = dir.filePath(QStringLiteral("b.pdf"));
        QCOMPARE(writeGuidePdf(guidePath, first), QString());
        QTest::qWait(1100); // a second later, as a clock would date it
        QCOMPARE(writeGuidePdf(guidePath, second), QString());
        QFile a(first), b(second);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray bytes = a.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes == b.readAll());

        if (QStringLiteral(ZAVRELO_PDFTOTEXT).isEmpty())
            QSKIP("pdftotext not found; run scripts/install-deps");
        QProcess text;
        text.start(QStringLiteral(ZAVRELO_PDFTOTEXT), {QStringLiteral("-layout"), first, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        QCOMPARE(text.exitCode(), 0);
        // The printed "fi" and "fl" are ligatures, which the compatible form spells out.
        const QString printed = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
        for (const QString& heading : linksIn(guideMarkdown(guidePath), QStringLiteral(R"(\n## ([^\n]+))")))
            QVERIFY2(printed.contains(heading), qPrintable(heading));
        QVERIFY(printed.count(u'\f') >= 8);
        // The PDF is titled as its guide, for the reader's list of documents.
        QProcess info;
        info.start(QFileInfo(QStringLiteral(ZAVRELO_PDFTOTEXT)).dir().filePath(QStringLiteral("pdfinfo")), {first});
        QVERIFY(info.waitForFinished(30000));
        QCOMPARE(info.exitCode(), 0);
        const QRegularExpression titleLine(QStringLiteral(R"(^Title: +(.*)$)"), QRegularExpression::MultilineOption);
        QCOMPARE(titleLine.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1), title);

        QVERIFY(!writeGuidePdf(guidePath, dir.filePath(QStringLiteral("nessuna/cartella.pdf"))).isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nessuna/cartella.pdf"))));
        QVERIFY(writeGuidePdf(dir.filePath(QStringLiteral("nessuna.md")), first).startsWith(QStringLiteral("La guida non si può leggere")));
    }
};

QTEST_MAIN(GuideTest)
#include "test_guide.moc"
