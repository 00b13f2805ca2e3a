#include "WidgetProbe.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace testsupport {

QList<TextRun> Runs(const QTextEdit* box) {
    QList<TextRun> runs;
    const QTextDocument* document = box->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const TextRun run{fragment.text(), format.foreground().color(),
                              format.fontWeight() >= QFont::Bold};
            if (!runs.isEmpty() && runs.last().colour == run.colour && runs.last().bold == run.bold)
                runs.last().text += run.text;
            else
                runs << run;
        }
        if (block.next().isValid() && !runs.isEmpty())
            runs.last().text += QLatin1Char('\n');
    }
    return runs;
}

int PictureIndex(const QLabel* picture, const QPixmap& image1, const QPixmap& image2) {
    const QPixmap shown = picture->pixmap();
    if (shown.isNull())
        return 0;
    if (shown.cacheKey() == image1.cacheKey())
        return 1;
    if (shown.cacheKey() == image2.cacheKey())
        return 2;
    return -1;
}

} // namespace testsupport

char* toString(const testsupport::TextRun& run) {
    return QTest::toString(QStringLiteral("(%1, %2, %3)")
                               .arg(run.text, run.colour.name(),
                                    run.bold ? QStringLiteral("bold") : QStringLiteral("regular")));
}
