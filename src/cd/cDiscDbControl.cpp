/*
 * Runs disc-database commands over HTTP, against either a CDDB-protocol server or the MusicBrainz
 * web service, one command at a time. A public command calls Begin, which refuses while another
 * command is active, then sends one request through SendGet, SendMusicBrainz or a POST.
 * SendRequest connects the reply to Finished, which dispatches by request kind to HandleReply,
 * MusicBrainzFinished or CoverFinished, and each of these ends the command in Fail or Complete.
 * Events go out through Post and carry FSerial, so a cancel or a new command drops events still
 * waiting from the old one. The file also reads and writes xmcd entries, caches full CDDB entries
 * on disk and keeps a file of genre names seen beyond the standard categories.
 */
#include "cd/cDiscDbControl.h"

#include "cd/cMusicBrainz.h"
#include "cd/cScanDisc.h"
#include "platform/cPaths.h"
#include "platform/cSettingsStore.h"
#include "platform/cTextCodec.h"
#include "platform/cVersion.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace {

// Indexed by the low 16 bits of a Transport-domain code minus one, as ErrorName reads them.
const char* const TransportNames[] = {
    "OutOfMemory", "BadPointer", "OutOfRange", "CorruptedData", "FieldNotFound", "UnknownEncoding", "SockInitErr",
    "HostNotFound", "SockCreateErr", "SockOpenErr", "SendFailed", "RecvFailed", "NoEvent", "NoUserInfo", "BatchNest",
    "BatchNotOpen", "BadResponseSyntax", "UnknownCompression", "TooManyRetries", "RecordNotFound", "KeyTooLong",
    "URLNotFound", "BadArgument", "UnflattenFailed", "TokenTooLong", "TokenInvalid", "CannotCreateFile",
    "BadClientCommand", "SendStatsFailed", "UnknownEncryption", "ProtocolVersion", "DataStoreVersion",
    "DataStoreInitFail", "DataStoreNotCached", "Cancelled", "ServerTimeout", "InvalidURL", "HTTPError"};
// Serves both the bare codes 1 to 11 and the numbers 1 to 11 of the Control domain.
const char* const ControlNames[] = {"Busy", "NotRegistered", "HandleUsed", "InvalidParameter", "MissingField",
                                    "MissingProperty", "NoCommand", "NoClientInfo", "NotInitialized",
                                    "InvalidTagId", "Disabled"};
const char* const ServiceNames[] = {"HandleUsed", "NoEmail", "NoHint", "UnknownHandle"};
// Service numbers 100 to 102 map here at index number minus 100.
const char* const ServiceHighNames[] = {"InvalidField", "MissingField", "LimitReached"};

// The standard categories of the protocol, with their genre ids 1 to 11.
const char* const Categories[] = {"blues", "classical", "country", "data", "folk", "jazz",
                                  "misc", "newage", "reggae", "rock", "soundtrack"};
// Display names parallel to Categories, index for index.
const char* const CategoryNames[] = {"Blues", "Classical", "Country", "Data", "Folk", "Jazz",
                                     "Misc", "New Age", "Reggae", "Rock", "Soundtrack"};
// Ids of seen genres start here, far above the category ids 1 to 11, so both kinds share one id
// space; ParseGenresSeen accepts ids from this base up to the base plus MaxGenresSeen minus one.
constexpr int SeenGenreIdBase = 1000;

QString Framed(const QString& name)
{
    // Every name ErrorName returns is padded with a tab and spaces on both sides.
    return QStringLiteral("\t  ") + name + QStringLiteral(" \t");
}

QString Unescape(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash before any other character is dropped, so a doubled backslash gives one; a
        // lone backslash at the very end is kept as it is.
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar n = value.at(++i);
            out += n == u'n' ? QChar(u'\n') : n == u't' ? QChar(u'\t') : n;
        } else {
            out += c;
        }
    }
    return out;
}

QString Escape(const QString& value)
{
    QString out = value;
    // Backslashes are doubled first so that the escapes added after them are not doubled again;
    // carriage returns are removed rather than escaped.
    out.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
    out.remove(u'\r');
    return out;
}

// "KEY=value" lines of at most MaxXmcdLineSize bytes: a longer value goes on
// over several lines of its keyword, cut between whole UTF-8 characters and
// whole escapes, as the reader joins them.
void AppendXmcdLines(QByteArray& out, const QByteArray& key, const QString& value)
{
    const QByteArray escaped = Escape(value).toUtf8();
    // Room is the byte budget for the value after "KEY="; the trailing newline is not counted in
    // it.
    const qsizetype room = TDiscDbControl::MaxXmcdLineSize - key.size() - 1;
    qsizetype pos = 0;
    // A do loop, so an empty value still writes one "KEY=" line.
    do {
        qsizetype end = pos;
        while (end < escaped.size()) {
            qsizetype next = end + 1;
            if (escaped.at(end) == '\\')
                ++next;  // Escape() writes every backslash as the start of a pair
            else
                while (next < escaped.size() && (uchar(escaped.at(next)) & 0xC0) == 0x80)
                    ++next;
            // A piece that would overflow the room ends the line before it, so an escape pair or a
            // multi-byte character is never cut.
            if (next - pos > room)
                break;
            end = next;
        }
        out += key + '=' + escaped.mid(pos, end - pos) + '\n';
        pos = end;
    } while (pos < escaped.size());
}

// "Artist / Title" split at the first " / ".
void SplitTitle(const QString& text, QString& artist, QString& title)
{
    // Only the first " / " splits, so "A / B / C" gives artist "A" and title "B / C"; without one
    // the artist is cleared.
    const qsizetype pos = text.indexOf(QLatin1String(" / "));
    if (pos < 0) {
        artist.clear();
        title = text.trimmed();
    } else {
        artist = text.left(pos).trimmed();
        title = text.mid(pos + 3).trimmed();
    }
}

TDiscDbControl::TRegistrationHandler& RegistrationHandler()
{
    // One handler shared by every control instance, set through SetRegistrationHandler.
    static TDiscDbControl::TRegistrationHandler handler;
    return handler;
}

} // namespace

QString ErrorName(uint32_t code)
{
    // The exact mask and domain values are named before any range test.
    const uint32_t number = code & 0xFFFF;
    switch (code) {
    case 0xFFFF: return Framed(QStringLiteral("ERR_CodeMask"));
    case 0x2FA0000: return Framed(QStringLiteral("ERR_DomainTransport"));
    case 0x2FB0000: return Framed(QStringLiteral("ERR_DomainService"));
    case 0x2FC0000: return Framed(QStringLiteral("ERR_DomainControl"));
    case 0x7FF0000: return Framed(QStringLiteral("ERR_DomainMask"));
    default: break;
    }
    // Codes 1 to 11 without domain bits use the control names with the "ERR_" prefix, so 2 gives
    // "ERR_NotRegistered".
    if (code >= 1 && code <= 11)
        return Framed(QStringLiteral("ERR_") + QLatin1String(ControlNames[code - 1]));
    // Otherwise the high 16 bits pick the domain and the low 16 bits index its table; a code that
    // fits no table gives an empty string.
    const uint32_t domain = code & 0xFFFF0000u;
    if (domain == DiscDbError::Transport && number >= 1 && number <= 38)
        return Framed(QStringLiteral("CDDBTRN") + QLatin1String(TransportNames[number - 1]));
    if (domain == DiscDbError::Service && number >= 1 && number <= 4)
        return Framed(QStringLiteral("CDDBSVC") + QLatin1String(ServiceNames[number - 1]));
    if (domain == DiscDbError::Service && number >= 100 && number <= 102)
        return Framed(QStringLiteral("CDDBSVC") + QLatin1String(ServiceHighNames[number - 100]));
    if (domain == DiscDbError::Control && number >= 1 && number <= 11)
        return Framed(QStringLiteral("CDDBCTL") + QLatin1String(ControlNames[number - 1]));
    return QString();
}

// ---------------------------------------------------------------- settings

void TDiscDbSettings::Load(const TSettingsStore& store)
{
    // A default-constructed settings object supplies the fallback for each key the store lacks.
    const TDiscDbSettings d;
    // Any stored service other than "musicbrainz", in any case and including none, selects CDDB.
    Service = store.ReadString(Section, QStringLiteral("Service")).compare(QLatin1String("musicbrainz"),
                                                                          Qt::CaseInsensitive) == 0
                  ? MusicBrainz
                  : Cddb;
    ServerUrl = store.ReadString(Section, QStringLiteral("ServerUrl"), d.ServerUrl);
    MusicBrainzUrl = store.ReadString(Section, QStringLiteral("MusicBrainzUrl"), d.MusicBrainzUrl);
    CoverArtUrl = store.ReadString(Section, QStringLiteral("CoverArtUrl"), d.CoverArtUrl);
    ProtocolLevel = store.ReadInteger(Section, QStringLiteral("ProtocolLevel"), d.ProtocolLevel);
    ProxyHost = store.ReadString(Section, QStringLiteral("ProxyHost"));
    ProxyPort = store.ReadInteger(Section, QStringLiteral("ProxyPort"), d.ProxyPort);
    ProxyUser = store.ReadString(Section, QStringLiteral("ProxyUser"));
    ProxyPassword = store.ReadString(Section, QStringLiteral("ProxyPassword"));
    // The timeout is clamped to 100 ms through 10 minutes, so a stored 0 becomes 100.
    TimeoutMs = qBound(100, store.ReadInteger(Section, QStringLiteral("TimeoutMs"), d.TimeoutMs), 600000);
    CacheFolder = store.ReadString(Section, QStringLiteral("CacheFolder"));
    NickName = store.ReadString(Section, QStringLiteral("NickName"));
    Email = store.ReadString(Section, QStringLiteral("Email"));
}

void TDiscDbSettings::Save(TSettingsStore& store) const
{
    TSettingsStore::TBatch batch(store);
    store.WriteString(Section, QStringLiteral("Service"),
                      Service == MusicBrainz ? QStringLiteral("musicbrainz") : QStringLiteral("cddb"));
    store.WriteString(Section, QStringLiteral("ServerUrl"), ServerUrl);
    store.WriteString(Section, QStringLiteral("MusicBrainzUrl"), MusicBrainzUrl);
    store.WriteString(Section, QStringLiteral("CoverArtUrl"), CoverArtUrl);
    store.WriteInteger(Section, QStringLiteral("ProtocolLevel"), ProtocolLevel);
    store.WriteString(Section, QStringLiteral("ProxyHost"), ProxyHost);
    store.WriteInteger(Section, QStringLiteral("ProxyPort"), ProxyPort);
    store.WriteString(Section, QStringLiteral("ProxyUser"), ProxyUser);
    store.WriteString(Section, QStringLiteral("ProxyPassword"), ProxyPassword);
    store.WriteInteger(Section, QStringLiteral("TimeoutMs"), TimeoutMs);
    store.WriteString(Section, QStringLiteral("CacheFolder"), CacheFolder);
    store.WriteString(Section, QStringLiteral("NickName"), NickName);
    store.WriteString(Section, QStringLiteral("Email"), Email);
}

QString TDiscDbSettings::SubmitUrl() const
{
    QUrl url(ServerUrl);
    QString path = url.path();
    const qsizetype slash = path.lastIndexOf(u'/');
    // The last path segment is replaced by "submit.cgi", so "/~cddb/cddb.cgi" becomes
    // "/~cddb/submit.cgi"; a path without a slash becomes just "submit.cgi".
    path = path.left(slash + 1) + QStringLiteral("submit.cgi");
    url.setPath(path);
    // Any query on the server address is dropped.
    url.setQuery(QString());
    return url.toString();
}

QString TDiscDbSettings::ServiceName() const
{
    return Service == MusicBrainz ? QStringLiteral("MusicBrainz") : QStringLiteral("CDDB");
}

bool TDiscDbSettings::UsableUrl(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

// ---------------------------------------------------------------- control

TDiscDbControl::TDiscDbControl(TSettingsStore* store) : FStore(store)
{
    if (FStore)
        Settings.Load(*FStore);
    FTimeout.setSingleShot(true);
    // The timeout handler lives in FContext, so its connection ends with that object; it acts only
    // when a command is still waiting on a reply.
    QObject::connect(&FTimeout, &QTimer::timeout, &FContext, [this] {
        if (FActive && FReply) {
            QNetworkReply* reply = FReply;
            // FReply is cleared and the reply disconnected before the abort, so Finished never
            // handles this reply.
            FReply = nullptr;
            reply->disconnect(&FContext);
            reply->abort();
            reply->deleteLater();
            Fail(DiscDbError::ServerTimeout,
                 QCoreApplication::translate("TDiscDbControl", "The server did not answer in time."));
        }
    });
    // The list starts with the standard categories, so genre ids 1 to 11 hold before any genre
    // list is fetched.
    for (const char* c : Categories)
        FCategories << QLatin1String(c);
    LoadGenresSeen();
}

TDiscDbControl::~TDiscDbControl()
{
    // A reply still running is disconnected before the abort, so its finished handler cannot reach
    // the control while it is destroyed.
    if (FReply) {
        FReply->disconnect(&FContext);
        FReply->abort();
    }
}

bool TDiscDbControl::Startup()
{
    // The active service address and, for MusicBrainz, the cover address must both be usable
    // before the network manager is set up.
    QStringList addresses{Settings.ActiveUrl()};
    if (Settings.Service == TDiscDbSettings::MusicBrainz)
        addresses << Settings.CoverArtUrl;
    for (const QString& address : addresses)
        if (!TDiscDbSettings::UsableUrl(address)) {
            Log(QStringLiteral("The server address \"%1\" is not usable.").arg(address));
            return false;
        }
    // The network manager is made once, owned by FContext; later calls only set its proxy again.
    if (!FNetwork)
        FNetwork = new QNetworkAccessManager(&FContext);
    if (Settings.ProxyHost.isEmpty())
        FNetwork->setProxy(QNetworkProxy::NoProxy);
    else
        FNetwork->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, Settings.ProxyHost, quint16(Settings.ProxyPort),
                                         Settings.ProxyUser, Settings.ProxyPassword));
    // The cache folder is made here, before any full read writes an entry into it.
    QDir().mkpath(CacheFolder());
    return true;
}

bool TDiscDbControl::IsRegistered() const
{
    // A nick name of only spaces, or an email without '@', counts as unregistered.
    return !Settings.NickName.trimmed().isEmpty() && Settings.Email.contains(u'@');
}

void TDiscDbControl::SetRegistrationHandler(TRegistrationHandler handler)
{
    RegistrationHandler() = std::move(handler);
}

bool TDiscDbControl::RegistrationDialog()
{
    if (!RegistrationHandler())
        return false;
    QString nick = Settings.NickName;
    QString email = Settings.Email;
    // The handler edits copies; the settings change and are saved only when it returns true.
    if (!RegistrationHandler()(nick, email))
        return false;
    Settings.NickName = nick.trimmed();
    Settings.Email = email.trimmed();
    if (FStore)
        Settings.Save(*FStore);
    // Answers whether the entered values count as registered, not merely whether the dialog was
    // accepted.
    return IsRegistered();
}

QString TDiscDbControl::TocFromDevice(const TCdToc& toc)
{
    QString s;
    // Start frames separated by spaces, then the lead-out: starts 150 and 20000 with lead-out
    // 40000 give "150 20000 40000".
    for (int start : toc.Starts)
        s += QString::number(start) + u' ';
    return s + QString::number(toc.LeadOut);
}

QString TDiscDbControl::CacheFolder() const
{
    return Settings.CacheFolder.isEmpty() ? Paths::DataRoot() + QStringLiteral("CddbLocalCache") : Settings.CacheFolder;
}

QString TDiscDbControl::CachePath(const TDiscDbEntry& entry) const
{
    // Another server may know the disc otherwise: entries are kept per
    // service and server ("cddb-" and a digest of the server's address).
    const QByteArray server =
        QCryptographicHash::hash(Settings.ServerUrl.trimmed().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    // With category "rock" and id "0a0b0c0d" the name is "cddb-", 16 hex digits,
    // "-rock-0a0b0c0d.xmcd"; category and id were checked by ValidCategory and ValidDiscId before
    // a full read gets here.
    return CacheFolder() + QStringLiteral("/cddb-") + QLatin1String(server) + u'-' + entry.Category + u'-' +
           entry.DiscId + QStringLiteral(".xmcd");
}

bool TDiscDbControl::ValidCategory(const QString& category)
{
    // The patterns limit a category to 1 to 20 lowercase letters and a disc id to 8 lowercase hex
    // digits, the only forms that go into cache file names and commands.
    static const QRegularExpression re(QStringLiteral("^[a-z]{1,20}$"));
    return re.match(category).hasMatch();
}

bool TDiscDbControl::ValidDiscId(const QString& discId)
{
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{8}$"));
    return re.match(discId).hasMatch();
}

QString TDiscDbControl::DecodeText(const QByteArray& bytes)
{
    // Stateless UTF-8 decoding is tried first; a single invalid sequence makes the whole text fall
    // back to TextCodec::DecodeAnsi.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return TextCodec::DecodeAnsi(bytes);
}

void TDiscDbControl::Log(const QString& text)
{
    if (OnLogMessage)
        OnLogMessage(text);
}

void TDiscDbControl::Post(std::function<void()> event)
{
    const quint64 serial = FSerial;
    // The event runs on a later event-loop turn, and only if no command began or was cancelled
    // meanwhile, since both bump FSerial.
    QTimer::singleShot(0, &FContext, [this, serial, event = std::move(event)] {
        if (serial == FSerial)
            event();
    });
}

uint32_t TDiscDbControl::Begin(int code)
{
    // A refusal returns a nonzero code and changes nothing; 0 means the command holds the control
    // until its completion is delivered or it is cancelled.
    if (FActive)
        return DiscDbError::Busy;
    if (!FNetwork)
        return DiscDbError::NotInitialized;
    FActive = true;
    FCode = code;
    // The new serial drops any events still posted by the previous command.
    ++FSerial;
    FBody.clear();
    // Each command starts as a CDDB request with the CDDB reply cap; the MusicBrainz paths change
    // both after Begin.
    FRequest = RequestCddb;
    FReplyCap = MaxReplySize;
    FRetries = 0;
    return 0;
}

void TDiscDbControl::Complete(uint32_t result, const QString& data)
{
    FTimeout.stop();
    const int code = FCode;
    // The command stays active until its completion is delivered, so that a
    // new command cannot start before the caller has heard of this one.
    Post([this, code, result, data] {
        FActive = false;
        if (OnCommandProgress)
            OnCommandProgress(code, ProgressCompleted, 0, 0);
        if (OnCommandCompleted)
            OnCommandCompleted(code, result, data);
    });
}

void TDiscDbControl::CancelCommand()
{
    if (!FActive)
        return;
    FTimeout.stop();
    if (FReply) {
        QNetworkReply* reply = FReply;
        FReply = nullptr;
        reply->disconnect(&FContext);
        reply->abort();
        reply->deleteLater();
    }
    ++FSerial;  // drops every event of the command still waiting
    // FActive is cleared at once here, unlike Complete, since no completion will be delivered.
    FActive = false;
    Log(QStringLiteral("Command cancelled."));
}

void TDiscDbControl::SendGet(const QString& command)
{
    QUrl url(Settings.ServerUrl);
    QUrlQuery query;
    // The hello words must hold no spaces: spaces in the nick name and the email host become
    // underscores, and "anonymous" or "localhost" fill in empty ones.
    QString nick = Settings.NickName.simplified().replace(u' ', u'_');
    if (nick.isEmpty())
        nick = QStringLiteral("anonymous");
    // The host is the part of the email after the first '@'.
    QString host = Settings.Email.section(u'@', 1).simplified().replace(u' ', u'_');
    if (host.isEmpty())
        host = QStringLiteral("localhost");
    query.addQueryItem(QStringLiteral("cmd"), command);
    query.addQueryItem(QStringLiteral("hello"),
                       QStringLiteral("%1 %2 MusicAlmanac %3").arg(nick, host, VersionString()));
    query.addQueryItem(QStringLiteral("proto"), QString::number(Settings.ProtocolLevel));
    url.setQuery(query);
    Log(QStringLiteral("GET %1").arg(command));
    SendRequest(FNetwork->get(QNetworkRequest(url)));
}

void TDiscDbControl::SendRequest(QNetworkReply* reply)
{
    FReply = reply;
    const int code = FCode;
    // Even the connecting notice is posted, so callers never get it from inside the call that
    // started the command.
    Post([this, code] {
        if (OnCommandProgress)
            OnCommandProgress(code, ProgressConnecting, 0, 0);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &FContext, [this, reply] {
        // Signals from a reply that was replaced or dropped are ignored.
        if (reply != FReply)
            return;
        // The cap is checked before reading, so the body never grows past FReplyCap; going over
        // aborts the reply and fails the command.
        if (FBody.size() + reply->bytesAvailable() > FReplyCap) {
            FReply = nullptr;
            reply->disconnect(&FContext);
            reply->abort();
            reply->deleteLater();
            FailCap();
            return;
        }
        FBody += reply->readAll();
        const int c = FCode;
        const qint64 done = FBody.size();
        // Total is 0 when the server sends no Content-Length.
        const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        Post([this, c, done, total] {
            if (OnCommandProgress)
                OnCommandProgress(c, ProgressReceiving, done, total);
        });
    });
    QObject::connect(reply, &QNetworkReply::finished, &FContext, [this] { Finished(); });
    // The timer covers the whole request; it is not restarted when data arrives.
    FTimeout.start(Settings.TimeoutMs);
}

void TDiscDbControl::Finished()
{
    QNetworkReply* reply = FReply;
    // No reply here means the command was cancelled, timed out or already failed on the cap.
    if (!reply)
        return;
    FReply = nullptr;
    // deleteLater keeps the reply alive for the reads below.
    reply->deleteLater();
    // The cap is checked again for bytes that came with the finished signal.
    if (FBody.size() + reply->bytesAvailable() > FReplyCap) {
        FailCap();
        return;
    }
    FBody += reply->readAll();
    const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (FRequest == RequestMusicBrainz) {
        MusicBrainzFinished(reply, http);
        return;
    }
    if (FRequest == RequestCover) {
        CoverFinished(reply, http);
        return;
    }
    // Only CDDB requests reach this mapping; an HTTP status of 400 or more with no network error
    // still fails, as HTTPError.
    if (reply->error() != QNetworkReply::NoError || http >= 400) {
        uint32_t code = DiscDbError::RecvFailed;
        switch (reply->error()) {
        case QNetworkReply::HostNotFoundError: code = DiscDbError::HostNotFound; break;
        case QNetworkReply::ConnectionRefusedError: code = DiscDbError::SockOpenErr; break;
        case QNetworkReply::TimeoutError: code = DiscDbError::ServerTimeout; break;
        case QNetworkReply::ProtocolUnknownError:
        case QNetworkReply::ProtocolInvalidOperationError: code = DiscDbError::InvalidURL; break;
        default:
            if (http >= 400)
                code = DiscDbError::HTTPError;
        }
        const QString text = http >= 400 ? QStringLiteral("HTTP %1 %2").arg(http).arg(
                                               reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                                         : reply->errorString();
        Fail(code, text);
        return;
    }
    QList<QByteArray> lines = FBody.split('\n');
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    const QByteArray first = lines.value(0);
    bool ok = false;
    const int status = first.left(3).toInt(&ok);
    // The first line must be three digits, alone or followed by a space, as in "200 rock 0a0b0c0d
    // Artist / Title"; anything else fails, showing at most its first 200 bytes.
    if (!ok || first.size() < 3 || (first.size() > 3 && first.at(3) != ' ')) {
        Fail(DiscDbError::BadResponseSyntax, DecodeText(first.left(200)));
        return;
    }
    const QString statusText = DecodeText(first.mid(4));
    if (OnServerMessage)
        OnServerMessage(status, 0, statusText);
    lines.removeFirst();
    // A multi-line answer (x1x) ends with a line holding one dot.
    if (status / 10 % 10 == 1) {
        qsizetype end = -1;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines.at(i) == ".") {
                end = i;
                break;
            }
        if (end < 0) {
            Fail(DiscDbError::BadResponseSyntax,
                 QCoreApplication::translate("TDiscDbControl", "The server's answer is cut short."));
            return;
        }
        lines = lines.mid(0, end);
    } else {
        // A single-line answer passes no lines on, even if the body held more.
        lines.clear();
    }
    HandleReply(status, statusText, lines);
}

void TDiscDbControl::HandleReply(int status, const QString& statusText, const QList<QByteArray>& lines)
{
    const QString serverText = QStringLiteral("%1 %2").arg(status).arg(statusText);
    if (status >= 400) {
        // 401 becomes RecordNotFound, 409 NoUserInfo, any status of 500 or more BadClientCommand,
        // and every other 4xx CorruptedData.
        const uint32_t code = status == 401 ? DiscDbError::RecordNotFound
                              : status == 409 ? DiscDbError::NoUserInfo
                              : status >= 500 ? DiscDbError::BadClientCommand
                                              : DiscDbError::CorruptedData;
        Fail(code, serverText);
        return;
    }
    // Reads "category discid Artist / Title"; an invalid category or id rejects the line, and each
    // entry takes the track count and TOC of the query sent.
    auto entryOf = [this](const QString& line) -> TDiscDbEntryPtr {
        const QString category = line.section(u' ', 0, 0);
        const QString id = line.section(u' ', 1, 1);
        if (!ValidCategory(category) || !ValidDiscId(id))
            return nullptr;
        auto e = std::make_shared<TDiscDbEntry>();
        e->Category = category;
        e->DiscId = id;
        SplitTitle(line.section(u' ', 2), e->Artist, e->Title);
        e->TrackCount = FQueryTracks;
        e->Toc = FQueryToc;
        return e;
    };
    switch (FCode) {
    case CmdLookup: {
        FMatches.clear();
        FMatchesFound = 0;
        // FLookupResult is 1 for no match, 3 for one exact match and 2 for several, which is how
        // ExactMatch reads it.
        if (status == 202) {
            FLookupResult = 1;
        } else if (status == 200) {
            TDiscDbEntryPtr e = entryOf(statusText);
            if (!e) {
                Fail(DiscDbError::BadResponseSyntax, serverText);
                return;
            }
            FMatches.push_back(e);
            FMatchesFound = 1;
            FLookupResult = 3;
        } else if (status == 210 || status == 211) {
            // The first MaxMatches are kept; the others are only counted.
            for (const QByteArray& l : lines.mid(0, MaxMatches)) {
                // One bad line fails the whole look-up and discards the matches read so far.
                TDiscDbEntryPtr e = entryOf(DecodeText(l));
                if (!e) {
                    FMatches.clear();
                    Fail(DiscDbError::BadResponseSyntax, serverText);
                    return;
                }
                FMatches.push_back(e);
            }
            // All listed lines are counted, so FMatchesFound can exceed the number of matches
            // kept.
            FMatchesFound = int(lines.size());
            FLookupResult = 2;
        } else {
            Fail(DiscDbError::BadResponseSyntax, serverText);
            return;
        }
        Complete(0);
        return;
    }
    case CmdFullInfo: {
        if (status != 210) {
            Fail(DiscDbError::BadResponseSyntax, serverText);
            return;
        }
        // The lines before the dot are joined again, the same form ParseXmcd later reads back from
        // the cache.
        const QByteArray body = lines.join('\n');
        TakeFullDisc(body);
        if (FFullDisc->IsEmpty()) {  // no match, and never cached
            FFullDisc.reset();
            Fail(DiscDbError::RecordNotFound, EmptyEntryText());
            return;
        }
        // Only a non-empty entry is cached, and a failed write is passed over; the read completes
        // either way.
        QSaveFile cache(CachePath(*FFullDisc));
        if (cache.open(QIODevice::WriteOnly) && cache.write(body) == body.size())
            cache.commit();
        Complete(0);
        return;
    }
    case CmdSubmit:
        // Only status 200 counts as accepted; the server's text goes back to the caller.
        if (status != 200) {
            Fail(DiscDbError::BadClientCommand, serverText);
            return;
        }
        Complete(0, serverText);
        return;
    case CmdGenreList: {
        if (status != 210) {
            Fail(DiscDbError::BadResponseSyntax, serverText);
            return;
        }
        // The standard categories always come first so their ids 1 to 11 stay fixed; the server's
        // categories are appended after them, duplicates dropped, up to 100 in all.
        QStringList categories;
        for (const char* c : Categories)
            categories << QLatin1String(c);
        for (const QByteArray& l : lines) {
            const QString c = QString::fromLatin1(l).trimmed();
            if (!ValidCategory(c)) {
                Fail(DiscDbError::BadResponseSyntax, serverText);
                return;
            }
            if (!categories.contains(c) && categories.size() < 100)
                categories << c;
        }
        FCategories = categories;
        Complete(0);
        return;
    }
    case CmdServerStatus: {
        // The status line and each following line go back to the caller as one text.
        QStringList text{serverText};
        for (const QByteArray& l : lines)
            text << DecodeText(l);
        Complete(0, text.join(u'\n'));
        return;
    }
    default:
        // Other commands complete without reading the answer.
        Complete(0);
    }
}

uint32_t TDiscDbControl::LookupMediaByToc(const QString& toc)
{
    TCdToc parsed;
    try {
        // A TOC that does not parse is refused before any command starts.
        parsed = CdToc::Parse(toc);
    } catch (const ECdScanner&) {
        return DiscDbError::InvalidParameter;
    }
    // MusicBrainz look-ups take their own path, which calls Begin itself.
    if (Settings.Service == TDiscDbSettings::MusicBrainz)
        return LookupMusicBrainz(parsed);
    if (const uint32_t refused = Begin(CmdLookup))
        return refused;
    TScanDisc disc;
    disc.SetToc(parsed, 0);
    FQueryToc = toc;
    FQueryTracks = disc.TrackCount();
    FLookupResult = 0;
    FMatchesFound = 0;
    FMatches.clear();
    // The query holds the disc id as 8 hex digits, the track count, each start frame and the disc
    // length in seconds.
    QString command = QStringLiteral("cddb query %1 %2").arg(disc.DiscId, 8, 16, QLatin1Char('0')).arg(disc.TrackCount());
    for (const TScanTrack& t : disc.Tracks)
        command += u' ' + QString::number(t.Start);
    command += u' ' + QString::number(disc.LeadOutSeconds());
    SendGet(command);
    return 0;
}

// ---------------------------------------------------------------- MusicBrainz

QString TDiscDbControl::UserAgent() const
{
    const QString contact =
        Settings.Email.contains(u'@') ? Settings.Email.simplified() : QStringLiteral("no contact given");
    return QStringLiteral("MusicalAlmanac/%1 ( %2 )").arg(VersionString(), contact);
}

uint32_t TDiscDbControl::LookupMusicBrainz(const TCdToc& toc)
{
    const QString id = MusicBrainz::DiscId(toc);
    if (!MusicBrainz::ValidDiscId(id))
        return DiscDbError::InvalidParameter;
    if (const uint32_t refused = Begin(CmdLookup))
        return refused;
    // The TOC kept on each match is rebuilt from the parsed TOC, not taken from the text given.
    FQueryToc = TocFromDevice(toc);
    FQueryTracks = int(toc.Starts.size());
    FQueryDiscId = id;
    // The cover count restarts with each look-up; GetFullDiscInfo fetches at most
    // MaxCoversPerLookup covers for its matches.
    FCoversFetched = 0;
    FLookupResult = 0;
    FMatchesFound = 0;
    FMatches.clear();
    FRequest = RequestMusicBrainz;
    FReplyCap = MusicBrainz::MaxReplySize;
    QUrl url(Settings.MusicBrainzUrl);
    // One trailing slash of the base path is dropped before "/ws/2/discid/" and the id are added,
    // so base paths with and without it give the same URL.
    url.setPath(url.path().chopped(url.path().endsWith(u'/') ? 1 : 0) + QStringLiteral("/ws/2/discid/") + id);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("toc"), MusicBrainz::TocParameter(toc).replace(u' ', u'+'));
    query.addQueryItem(QStringLiteral("inc"), QStringLiteral("artist-credits+labels+recordings+genres"));
    query.addQueryItem(QStringLiteral("fmt"), QStringLiteral("json"));
    url.setQuery(query);
    // The URL is kept so that a retry after a 503 sends the same request.
    FMbUrl = url;
    SendMusicBrainz();
    return 0;
}

void TDiscDbControl::SendMusicBrainz(int delayMs)
{
    if (!FClock.isValid())
        FClock.start();
    // Requests are spaced at least MusicBrainzIntervalMs apart: with an interval of 1000 ms, say,
    // and the last request 300 ms ago, a send asked for now waits 700 ms.
    if (FLastMbRequest >= 0)
        delayMs = qMax<qint64>(delayMs, FLastMbRequest + MusicBrainzIntervalMs - FClock.elapsed());
    if (delayMs > 0) {
        const int code = FCode;
        Post([this, code] {
            if (OnCommandProgress)
                OnCommandProgress(code, ProgressWaiting, 0, 0);
        });
        // The command's timeout covers the wait too; a cancel drops it.
        const quint64 serial = FSerial;
        FTimeout.start(Settings.TimeoutMs + delayMs);
        // The delayed send checks the serial and FActive, so a cancel or a new command drops it.
        QTimer::singleShot(delayMs, &FContext, [this, serial] {
            if (serial == FSerial && FActive)
                SendMusicBrainz();
        });
        return;
    }
    // The time is taken when the request is sent, not when its answer arrives.
    FLastMbRequest = FClock.elapsed();
    // The body is cleared here too, so a retry does not append to the body of the 503 answer.
    FBody.clear();
    QNetworkRequest request(FMbUrl);
    request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent());
    request.setRawHeader("Accept", "application/json");
    Log(QStringLiteral("GET %1").arg(FMbUrl.toString()));
    SendRequest(FNetwork->get(request));
}

void TDiscDbControl::FailCap()
{
    // The size is rounded down to whole MiB, so a 1.5 MiB cap reads as 1.
    const qint64 mib = FReplyCap >> 20;
    Fail(DiscDbError::CorruptedData,
         QCoreApplication::translate("TDiscDbControl", "The server's answer is larger than %1 MiB.").arg(mib));
}

void TDiscDbControl::MusicBrainzFinished(QNetworkReply* reply, int http)
{
    // A 503 is retried up to MaxRetries times, pausing for the Retry-After seconds capped at
    // MaxRetryPauseMs, or RetryPauseMs when that header is missing, zero or not a number; the
    // request spacing may lengthen the pause further.
    if (http == 503 && FRetries < MaxRetries) {
        ++FRetries;
        bool ok = false;
        const int seconds = reply->rawHeader("Retry-After").trimmed().toInt(&ok);
        const int pause = ok && seconds > 0 ? qMin(seconds * 1000, MaxRetryPauseMs) : RetryPauseMs;
        Log(QStringLiteral("MusicBrainz is busy (HTTP 503); trying again in %1 ms (%2 of %3).")
                .arg(pause)
                .arg(FRetries)
                .arg(MaxRetries));
        SendMusicBrainz(pause);
        return;
    }
    if (http == 404 && FCode == CmdReleaseFetch) {
        Fail(DiscDbError::RecordNotFound,
             QCoreApplication::translate("TDiscDbControl", "MusicBrainz knows no release %1.").arg(FMbUrl.fileName()));
        return;
    }
    if (http == 404 && FCode == CmdLookup) {  // the service knows neither the disc id nor the TOC
        FMatches.clear();
        FMatchesFound = 0;
        FLookupResult = 1;
        Complete(0);
        return;
    }
    if (reply->error() != QNetworkReply::NoError || http != 200) {
        const uint32_t code = reply->error() == QNetworkReply::HostNotFoundError        ? DiscDbError::HostNotFound
                              : reply->error() == QNetworkReply::ConnectionRefusedError ? DiscDbError::SockOpenErr
                              : http >= 400 ? DiscDbError::HTTPError
                                            : DiscDbError::RecvFailed;
        Fail(code, http >= 400 ? QStringLiteral("HTTP %1 %2").arg(http).arg(
                                     reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                               : reply->errorString());
        return;
    }
    if (OnServerMessage)
        OnServerMessage(http, 0, QStringLiteral("MusicBrainz answered"));
    if (FCode != CmdLookup) {  // a release search or read: the caller reads the reply
        FWebReply = FBody;
        Complete(0);
        return;
    }
    QString error;
    std::vector<TDiscDbEntryPtr> matches;
    // Each parsed match takes the query's TOC; all are counted but only the first MaxMatches are
    // kept.
    if (!MusicBrainz::ParseDiscIdReply(FBody, FQueryDiscId, FQueryTracks, matches, error)) {
        Fail(DiscDbError::BadResponseSyntax, error);
        return;
    }
    for (const TDiscDbEntryPtr& e : matches)
        e->Toc = FQueryToc;
    FMatches = std::move(matches);
    FMatchesFound = int(FMatches.size());
    if (FMatches.size() > size_t(MaxMatches))
        FMatches.resize(size_t(MaxMatches));
    FLookupResult = FMatches.empty() ? 1 : FMatches.size() == 1 ? 3 : 2;
    Complete(0);
}

void TDiscDbControl::CoverFinished(QNetworkReply* reply, int http)
{
    // A cover that cannot be had leaves the match without one; the read succeeds.
    QString suffix;
    if (reply->error() != QNetworkReply::NoError || http != 200)
        Log(QStringLiteral("No cover picture for release %1: %2")
                .arg(FPending->ReleaseId, http >= 400 ? QStringLiteral("HTTP %1").arg(http) : reply->errorString()));
    else if (MusicBrainz::DecodeCover(FBody, &suffix).isNull())
        Log(QStringLiteral("The cover picture of release %1 is no picture this program can read.")
                .arg(FPending->ReleaseId));
    else {
        FPending->Cover = FBody;
        FPending->CoverSuffix = suffix;
    }
    // The cover bytes leave the body once copied into the entry, and the read completes whatever
    // happened to the cover.
    FBody.clear();
    Complete(0);
}

TDiscDbEntryPtr TDiscDbControl::ExactMatch() const
{
    return FLookupResult == 3 && !FMatches.empty() ? FMatches.front() : nullptr;
}

uint32_t TDiscDbControl::GetFullDiscInfo(const TDiscDbEntryPtr& entry)
{
    if (!entry || !ValidCategory(entry->Category) ||
        !(entry->IsMusicBrainz() ? MusicBrainz::ValidMbid(entry->ReleaseId) : ValidDiscId(entry->DiscId)))
        return DiscDbError::InvalidParameter;
    if (const uint32_t refused = Begin(CmdFullInfo))
        return refused;
    FPending = entry;
    FFullDisc.reset();
    if (entry->IsMusicBrainz() && entry->Full) {
        // The look-up read the whole release; only its cover may be missing.
        FFullDisc = entry;
        // No cover is requested when cover fetching is off, the entry already has one, or this
        // look-up has fetched MaxCoversPerLookup covers already.
        if (!FetchCovers || !entry->Cover.isEmpty() || FCoversFetched >= MaxCoversPerLookup) {
            Complete(0);
            return 0;
        }
        ++FCoversFetched;
        SendCover(entry, QStringLiteral("front"));
        return 0;
    }
    // The local cache is tried first; a file above MaxReplySize, or one that parses to an empty
    // entry, falls through to a server read.
    QFile cached(CachePath(*entry));
    if (cached.open(QIODevice::ReadOnly) && cached.size() <= MaxReplySize) {
        TakeFullDisc(cached.readAll());
        if (!FFullDisc->IsEmpty()) {
            Log(QStringLiteral("%1 %2 read from the local cache").arg(entry->Category, entry->DiscId));
            Complete(0);
            return 0;
        }
        FFullDisc.reset();
    }
    SendGet(QStringLiteral("cddb read %1 %2").arg(entry->Category, entry->DiscId));
    return 0;
}

void TDiscDbControl::TakeFullDisc(const QByteArray& body)
{
    // The category, id, TOC and track count are overwritten from the pending entry, so a DISCID
    // line in the body never changes which disc the entry is filed under.
    TDiscDbEntryPtr e = ParseXmcd(body, FPending->TrackCount);
    e->Category = FPending->Category;
    e->DiscId = FPending->DiscId;
    e->Toc = FPending->Toc;
    e->TrackCount = FPending->TrackCount;
    FFullDisc = e;
}

uint32_t TDiscDbControl::SubmitDisc(const TDiscDbEntryPtr& entry, bool test)
{
    if (!entry || !ValidCategory(entry->Category) || !ValidDiscId(entry->DiscId))
        return DiscDbError::InvalidParameter;
    // Registration is checked before Begin, so a refused submit leaves the control free.
    if (!IsRegistered())
        return DiscDbError::NotRegistered;
    if (const uint32_t refused = Begin(CmdSubmit))
        return refused;
    FPending = entry;
    QNetworkRequest request{QUrl(Settings.SubmitUrl())};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/plain; charset=UTF-8"));
    request.setRawHeader("Category", entry->Category.toLatin1());
    request.setRawHeader("Discid", entry->DiscId.toLatin1());
    request.setRawHeader("User-Email", Settings.Email.toUtf8());
    request.setRawHeader("Submit-Mode", test ? "test" : "submit");
    request.setRawHeader("Charset", "UTF-8");
    request.setRawHeader("X-Cddbd-Note", "Sent by Music Almanac");
    Log(QStringLiteral("POST %1 %2").arg(entry->Category, entry->DiscId));
    SendRequest(FNetwork->post(request, WriteXmcd(*entry)));
    return 0;
}

uint32_t TDiscDbControl::RequestGenreTree()
{
    if (const uint32_t refused = Begin(CmdGenreList))
        return refused;
    if (Settings.Service == TDiscDbSettings::MusicBrainz) {
        Complete(0);  // MusicBrainz has no categories: the standard ones stay
        return 0;
    }
    SendGet(QStringLiteral("cddb lscat"));
    return 0;
}

uint32_t TDiscDbControl::RequestServerStatus()
{
    if (const uint32_t refused = Begin(CmdServerStatus))
        return refused;
    if (Settings.Service == TDiscDbSettings::MusicBrainz) {
        Complete(0, QCoreApplication::translate("TDiscDbControl", "MusicBrainz at %1 offers no status command.")
                        .arg(Settings.MusicBrainzUrl));
        return 0;
    }
    SendGet(QStringLiteral("stat"));
    return 0;
}

TDiscDbEntryPtr TDiscDbControl::NewDiscFromToc(const QString& toc, const QString& id1, const QString& id2) const
{
    auto e = std::make_shared<TDiscDbEntry>();
    e->Toc = toc;
    // An unparsable TOC leaves the track count and disc id as they were made; the entry is still
    // returned.
    try {
        TScanDisc disc;
        disc.SetToc(CdToc::Parse(toc), 0);
        e->TrackCount = disc.TrackCount();
        e->DiscId = QStringLiteral("%1").arg(disc.DiscId, 8, 16, QLatin1Char('0'));
    } catch (const ECdScanner&) {
    }
    // id1 and id2 are used only when they form a valid category and disc id pair.
    if (ValidCategory(id1) && ValidDiscId(id2)) {
        e->Category = id1;
        // The disc's own id comes first; the entry found for it may be another disc's.
        if (e->DiscId.isEmpty())
            e->DiscId = id2;
        else if (id2 != e->DiscId)
            e->OtherDiscIds = {id2};
    }
    e->Tracks.resize(size_t(e->TrackCount));
    return e;
}

TDiscDbGenreTree TDiscDbControl::GenreTree() const
{
    TDiscDbGenreTree tree;
    for (qsizetype i = 0; i < FCategories.size(); ++i) {
        // Each category becomes a meta genre holding itself under id i+1, followed by every seen
        // genre filed under it; categories past the standard eleven show their raw name.
        const QString name = i < qsizetype(std::size(CategoryNames)) ? QLatin1String(CategoryNames[i]) : FCategories.at(i);
        TDiscDbMetaGenre meta{name, {{int(i) + 1, name}}};
        for (const TSeenGenre& g : FGenresSeen)
            if (g.Category == FCategories.at(i))
                meta.Genres.push_back({g.Id, g.Name});
        tree.push_back(std::move(meta));
    }
    return tree;
}

TDiscDbGenre TDiscDbControl::GenreById(const QString& id) const
{
    bool ok = false;
    const int n = id.toInt(&ok);
    // Ids from 1 to the category count are categories; any other number is looked up among the
    // seen genres, and a non-number or an unknown id gives a default genre.
    if (ok && n >= 1 && n <= FCategories.size())
        return {n, n <= int(std::size(CategoryNames)) ? QLatin1String(CategoryNames[n - 1]) : FCategories.at(n - 1)};
    for (const TSeenGenre& g : FGenresSeen)
        if (ok && g.Id == n)
            return {n, g.Name};
    return {};
}

int TDiscDbControl::GenreIdOf(const QString& category, const QString& genre)
{
    // An empty genre stands for the category itself: "rock", at index 9, gives id 10, and an
    // unknown category gives 0.
    if (genre.isEmpty()) {
        const qsizetype i = FCategories.indexOf(category);
        return i < 0 ? 0 : int(i) + 1;
    }
    const auto find = [&] {
        // Names match without regard to case, so "Rock" and "ROCK" share one id.
        for (const TSeenGenre& g : FGenresSeen)
            if (g.Name.compare(genre, Qt::CaseInsensitive) == 0)
                return g.Id;
        return 0;
    };
    if (const int id = find())
        return id;
    LoadGenresSeen();  // another copy of the program may have added it meanwhile
    if (const int id = find())
        return id;
    // A new genre is refused with 0 when the list is full, the name is too long, or it holds a tab
    // or line break that would break the tab-separated file.
    if (FGenresSeen.size() >= size_t(MaxGenresSeen) || genre.size() > MaxGenreLength ||
        genre.contains(u'\n') || genre.contains(u'\t') || genre.contains(u'\r'))
        return 0;
    // The new id is one past the highest in use and never below SeenGenreIdBase, so ids 1000 and
    // 1003 give 1004.
    int id = SeenGenreIdBase;
    for (const TSeenGenre& g : FGenresSeen)
        id = qMax(id, g.Id + 1);
    FGenresSeen.push_back({id, category, genre});
    SaveGenresSeen();
    return id;
}

QString TDiscDbControl::GenresSeenPath()
{
    return Paths::DataRoot() + QStringLiteral("CddbGenres.txt");
}

std::vector<TDiscDbControl::TSeenGenre> TDiscDbControl::ParseGenresSeen(const QByteArray& bytes)
{
    // One genre a line: its id, its category and its name, tab-separated.
    // Lines that do not read so are skipped; the ids of the others stay.
    std::vector<TSeenGenre> genres;
    QSet<int> ids;
    for (const QByteArray& line : bytes.left(MaxGenresSeenFileSize).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        bool ok = false;
        const int id = fields.value(0).toInt(&ok);
        const QString category = QString::fromLatin1(fields.value(1));
        const QString name = QString::fromUtf8(fields.value(2));
        // Skipped: lines without exactly three fields, ids that are not numbers or lie out of
        // range, bad categories, names that are empty or too long, and ids already taken.
        if (fields.size() != 3 || !ok || id < SeenGenreIdBase || id >= SeenGenreIdBase + MaxGenresSeen ||
            !ValidCategory(category) || name.isEmpty() || name.size() > MaxGenreLength || ids.contains(id))
            continue;
        ids.insert(id);
        genres.push_back({id, category, name});
        if (genres.size() >= size_t(MaxGenresSeen))
            break;
    }
    return genres;
}

void TDiscDbControl::LoadGenresSeen()
{
    QFile file(GenresSeenPath());
    // A missing or unreadable file leaves the list empty; only the first MaxGenresSeenFileSize
    // bytes are read.
    FGenresSeen = file.open(QIODevice::ReadOnly) ? ParseGenresSeen(file.read(MaxGenresSeenFileSize))
                                                 : std::vector<TSeenGenre>();
}

void TDiscDbControl::SaveGenresSeen()
{
    QByteArray bytes;
    for (const TSeenGenre& g : FGenresSeen)
        bytes += QByteArray::number(g.Id) + '\t' + g.Category.toLatin1() + '\t' + g.Name.toUtf8() + '\n';
    QDir().mkpath(QFileInfo(GenresSeenPath()).path());
    QSaveFile file(GenresSeenPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Log(QStringLiteral("The genres seen could not be kept in \"%1\": %2").arg(GenresSeenPath(), file.errorString()));
}

QString TDiscDbControl::AboutText() const
{
    if (Settings.Service == TDiscDbSettings::MusicBrainz)
        return QCoreApplication::translate(
                   "TDiscDbControl",
                   "Music Almanac's disc-database control %1\n\nIt looks discs up in MusicBrainz, the open music "
                   "database, with its web service at\n%2\nand fetches cover pictures from the Cover Art Archive "
                   "at\n%3\n\nThe answers come from MusicBrainz. Its core data (artists, releases, tracks, labels, "
                   "disc ids) is in the public domain (CC0); other data and the cover pictures have their own "
                   "licences. See %4\n\nMusicBrainz carries artist sort names (split into name parts), labels, "
                   "catalogue numbers, per-track artists and release dates. It takes no direct submissions: "
                   "submitting opens its page for attaching a disc id. The control has no online update.")
            .arg(VersionString(), Settings.MusicBrainzUrl, Settings.CoverArtUrl, MusicBrainz::LicenceUrl);
    return QCoreApplication::translate(
               "TDiscDbControl",
               "Music Almanac's disc-database control %1\n\nIt looks discs up with the CDDB protocol over HTTP "
               "at\n%2\n\n"
               "The protocol carries disc and track titles, artists, year, genre and notes. It does not carry "
               "name parts (first name, last name, \"The\"), sort titles, labels or BPM; those stay empty. "
               "The control has no online update.")
        .arg(VersionString(), Settings.ServerUrl);
}

int TDiscDbControl::UpdateCheck(bool /*start*/) const
{
    return 0;
}

int TDiscDbControl::FlushCache()
{
    // Also the entries of earlier versions, kept without service and server.
    static const QRegularExpression own(QStringLiteral("^(cddb-[0-9a-f]{16}-)?[a-z]{1,20}-[0-9a-f]{8}\\.xmcd$"));
    QDir dir(CacheFolder());
    int removed = 0;
    // Only files whose names match the cache pattern are removed; anything else in the folder
    // stays.
    for (const QString& name : dir.entryList(QDir::Files))
        if (own.match(name).hasMatch() && dir.remove(name))
            ++removed;
    return removed;
}

bool TDiscDbEntry::IsEmpty() const
{
    // An entry is empty only when the disc title, the disc artist and every track's title and
    // artist are all empty.
    return Title.isEmpty() && Artist.isEmpty() &&
           std::all_of(Tracks.begin(), Tracks.end(), [](const TDiscDbTrack& t) { return t.Title.isEmpty() && t.Artist.isEmpty(); });
}

QString TDiscDbControl::EmptyEntryText()
{
    return QCoreApplication::translate("TDiscDbControl", "the disc database returned an empty entry");
}

TDiscDbEntryPtr TDiscDbControl::ParseXmcd(const QByteArray& bytes, int trackCount)
{
    auto e = std::make_shared<TDiscDbEntry>();
    e->Full = true;
    // Track numbers are bounded by the expected count, or by CdToc::MaxTracks when the count is 0
    // or less; lines for tracks past the bound are ignored.
    const int maxTracks = trackCount > 0 ? qMin(trackCount, CdToc::MaxTracks) : CdToc::MaxTracks;
    // A keyword's value may run over several lines, which may cut a UTF-8
    // character or an escape in two: the raw bytes of every line of a
    // keyword are joined first, then decoded and unescaped once.
    QByteArray dtitle, year, genre, extended;
    std::vector<QByteArray> titles(static_cast<size_t>(maxTracks));
    std::vector<QByteArray> extras(static_cast<size_t>(maxTracks));
    // With a known count every expected track is produced even when its lines are missing;
    // otherwise tracks run only up to the highest number seen.
    int highest = trackCount > 0 ? maxTracks : 0;
    static const QRegularExpression revision(QStringLiteral("^#\\s*Revision:\\s*(\\d{1,9})\\s*$"));
    for (QByteArray& line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith('#')) {
            // Only comment lines reading "# Revision: N" are used, with at most 9 digits so the
            // number fits an int.
            const QRegularExpressionMatch m = revision.match(QString::fromLatin1(line));
            if (m.hasMatch())
                e->Revision = m.captured(1).toInt();
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // Lines without '=', or with nothing before it, are skipped.
        if (eq <= 0)
            continue;
        const QByteArray key = line.left(eq).trimmed().toUpper();
        const QByteArray value = line.mid(eq + 1);
        auto track = [&](const char* prefix) -> int {
            if (!key.startsWith(prefix))
                return -1;
            bool ok = false;
            const int n = key.mid(qstrlen(prefix)).toInt(&ok);
            // Answers -1 for another keyword and -2 for a number that is unreadable or out of
            // range, so such a line is dropped.
            return ok && n >= 0 && n < maxTracks ? n : -2;
        };
        if (key == "DTITLE")
            dtitle += value;
        else if (key == "DYEAR")
            year += value;
        else if (key == "DGENRE")
            genre += value;
        else if (key == "EXTD")
            extended += value;
        else if (key == "DISCID") {
            const QString id = QString::fromLatin1(value.left(8));
            // Only the first valid id is kept, read from the first 8 characters of the value.
            if (e->DiscId.isEmpty() && ValidDiscId(id))
                e->DiscId = id;
        } else if (int n = track("TTITLE"); n >= 0) {
            titles[size_t(n)] += value;
            highest = qMax(highest, n + 1);
        } else if (int x = track("EXTT"); x >= 0) {
            extras[size_t(x)] += value;
            highest = qMax(highest, x + 1);
        }
    }
    const auto text = [](const QByteArray& raw) { return Unescape(DecodeText(raw)); };
    // Without " / " the artist is the title, as the protocol's entries have it.
    SplitTitle(text(dtitle), e->Artist, e->Title);
    // A title with no " / " thus fills both the artist and the title.
    if (e->Artist.isEmpty())
        e->Artist = e->Title;
    // The year is cut to 20 characters.
    e->Year = text(year).trimmed().left(20);
    // "DYEAR=0" is how entries say that they give no year.
    if (!e->Year.isEmpty() && std::all_of(e->Year.begin(), e->Year.end(), [](QChar c) { return c == u'0'; }))
        e->Year.clear();
    e->Genre = text(genre).trimmed().left(MaxGenreLength);
    e->Extended = text(extended);
    for (int i = 0; i < highest; ++i) {
        TDiscDbTrack t;
        SplitTitle(text(titles[size_t(i)]), t.Artist, t.Title);
        t.Extra = text(extras[size_t(i)]);
        e->Tracks.push_back(std::move(t));
    }
    return e;
}

QByteArray TDiscDbControl::WriteXmcd(const TDiscDbEntry& entry)
{
    QString s = QStringLiteral("# xmcd\n#\n# Track frame offsets:\n");
    TScanDisc disc;
    try {
        // A bad TOC leaves the disc without tracks; the entry is still written, with an empty
        // frame list and the disc length from the empty disc.
        disc.SetToc(CdToc::Parse(entry.Toc), 0);
    } catch (const ECdScanner&) {
    }
    for (const TScanTrack& t : disc.Tracks)
        s += QStringLiteral("#\t%1\n").arg(t.Start);
    s += QStringLiteral("#\n# Disc length: %1 seconds\n#\n# Revision: %2\n# Submitted via: MusicAlmanac %3\n#\n")
             .arg(disc.LeadOutSeconds())
             .arg(entry.Revision)
             .arg(VersionString());
    QByteArray out = s.toUtf8();
    auto line = [&out](const QString& key, const QString& value) { AppendXmcdLines(out, key.toLatin1(), value); };
    // The disc's own id comes first, followed by the other ids, comma-separated.
    line(QStringLiteral("DISCID"), (QStringList{entry.DiscId} + entry.OtherDiscIds).join(u','));
    line(QStringLiteral("DTITLE"), entry.Artist.isEmpty() ? entry.Title : entry.Artist + QStringLiteral(" / ") + entry.Title);
    line(QStringLiteral("DYEAR"), entry.Year);
    line(QStringLiteral("DGENRE"), entry.Genre);
    for (size_t i = 0; i < entry.Tracks.size(); ++i) {
        const TDiscDbTrack& t = entry.Tracks[i];
        // A track artist that equals the disc artist is not repeated in the track title.
        line(QStringLiteral("TTITLE%1").arg(i), t.Artist.isEmpty() || t.Artist == entry.Artist
                                                    ? t.Title
                                                    : t.Artist + QStringLiteral(" / ") + t.Title);
    }
    line(QStringLiteral("EXTD"), entry.Extended);
    for (size_t i = 0; i < entry.Tracks.size(); ++i)
        line(QStringLiteral("EXTT%1").arg(i), entry.Tracks[i].Extra);
    // PLAYORDER is always written, as an empty "PLAYORDER=" line.
    line(QStringLiteral("PLAYORDER"), QString());
    return out;
}
