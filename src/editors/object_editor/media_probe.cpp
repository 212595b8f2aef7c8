/*
 * Runs the media probe in a child process and carries its result back as one text line.
 * MediaProbeAnswer writes a MediaProbe as that line and ParseMediaProbeAnswer reads it back, so
 * the probe program and the editor must use the same words. ProbeMediaFile starts the program on a
 * file and waits up to the limit, killing it on a timeout. A failed start becomes NoBackEnd and an
 * abnormal exit becomes Unreadable.
 */
#include "editors/object_editor/media_probe.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace hanu::editors {
namespace {

// The answer words: the probe writes them and the editor parses them, so both sides must agree.
constexpr const char* kOpened = "opened";
constexpr const char* kUnreadable = "unreadable";
constexpr const char* kNoBackEnd = "no-back-end";

} // namespace

QString MediaProbeAnswer(const MediaProbe& probe) {
    switch (probe.outcome) {
    case MediaProbe::Outcome::Opened:
        // A 640×480 video gives "opened 640 480". Media without pictures gives "opened -1 -1",
        // because a default QSize is -1 by -1.
        return QStringLiteral("%1 %2 %3").arg(QLatin1String(kOpened)).arg(probe.displaySize.width()).arg(probe.displaySize.height());
    case MediaProbe::Outcome::NoBackEnd: return QLatin1String(kNoBackEnd);
    case MediaProbe::Outcome::Unreadable:
    // TimedOut has no word of its own. Only ProbeMediaFile produces it, and if written out it
    // reads as unreadable.
    case MediaProbe::Outcome::TimedOut: break;
    }
    return QLatin1String(kUnreadable);
}

MediaProbe ParseMediaProbeAnswer(const QString& line) {
    MediaProbe probe;
    // Any other text stays Unreadable, the struct's default. This includes empty output and
    // "opened" without exactly two more words.
    const QStringList words = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.value(0) == QLatin1String(kNoBackEnd)) {
        probe.outcome = MediaProbe::Outcome::NoBackEnd;
    } else if (words.value(0) == QLatin1String(kOpened) && words.size() == 3) {
        probe.outcome = MediaProbe::Outcome::Opened;
        probe.displaySize = QSize(words[1].toInt(), words[2].toInt());
    }
    return probe;
}

MediaProbe ProbeMediaFile(const QString& probeProgram, const QString& file, std::chrono::milliseconds limit) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The probe shows nothing; it needs no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    // Separate channels keep the back end's stderr output out of the answer read from stdout.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(probeProgram, {file});
    // A program that cannot start, for example one missing beside the editor, counts as having no
    // back end.
    if (!process.waitForStarted())
        return {MediaProbe::Outcome::NoBackEnd, {}};
    // The wait is bounded by `limit`, 5000 ms by default. A hung probe is killed and reaped before
    // TimedOut is returned.
    if (!process.waitForFinished(static_cast<int>(limit.count()))) {
        process.kill();
        process.waitForFinished();
        return {MediaProbe::Outcome::TimedOut, {}};
    }
    // A crash inside the back end ends here as Unreadable; after a normal exit, the output alone
    // decides.
    if (process.exitStatus() != QProcess::NormalExit)
        return {MediaProbe::Outcome::Unreadable, {}};
    return ParseMediaProbeAnswer(QString::fromLatin1(process.readAllStandardOutput()));
}

} // namespace hanu::editors
