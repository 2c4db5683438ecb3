#include "framework/net/SMTPSocket.h"

#include "framework/core/ExceptionGuard.h"

#include <QObject>
#include <QUrl>

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int ImplicitTlsPort = 465;
// How long the socket's end waits for its worker, which it has told to stop.
constexpr auto StopWait = std::chrono::milliseconds(1000);
// What the greeting says this end is called: a name that tells no one
// anything, where libcurl would say the machine's own before TLS.
const QString GreetingName = QStringLiteral("localhost");

// Everything the worker needs, copied on the event loop's thread: the
// worker never touches the socket or the message objects.
struct Job
{
    std::shared_ptr<EmailMessage> message;
    QByteArray url;
    QByteArray username;
    QByteArray password;
    QByteArray certificates;
    QByteArray from;
    QList<QByteArray> recipients;
    QByteArray payload;
    QString invalid; // why the message cannot be sent, when it cannot
};

struct Upload
{
    const QByteArray* bytes;
    qsizetype offset = 0;
};

size_t ReadPayload(char* buffer, size_t size, size_t count, void* userData)
{
    auto* upload = static_cast<Upload*>(userData);
    const size_t room = size * count;
    const size_t left = size_t(upload->bytes->size() - upload->offset);
    const size_t n = std::min(room, left);
    std::memcpy(buffer, upload->bytes->constData() + upload->offset, n);
    upload->offset += qsizetype(n);
    return n;
}

int CheckAbort(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::atomic<bool>*>(userData)->load() ? 1 : 0;
}

void InitCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

struct SMTPSocket::Worker
{
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ended;
    std::deque<Job> jobs;
    bool stopping = false;
    bool finished = false; // the thread has left its loop
    std::atomic<bool> abort{false};
    // The connection's sockets while they are open (under the mutex; a
    // name with two addresses may be tried on both at once): the socket's
    // end shuts them down, so that a transfer waiting on the network fails
    // at once, as a broken connection does, rather than at its next look at
    // `abort`.
    std::vector<curl_socket_t> connections;
    std::thread thread;

    void Interrupt()
    {
        abort = true;
        std::lock_guard lock(mutex);
        for (const curl_socket_t connection : connections)
            ::shutdown(connection, SHUT_RDWR);
    }

    static curl_socket_t OpenSocket(void* userData, curlsocktype, curl_sockaddr* address)
    {
        auto* w = static_cast<Worker*>(userData);
        std::lock_guard lock(w->mutex);
        if (w->abort)
            return CURL_SOCKET_BAD;
        const curl_socket_t connection = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (connection != CURL_SOCKET_BAD)
            w->connections.push_back(connection);
        return connection;
    }

    static int CloseSocket(void* userData, curl_socket_t socket)
    {
        auto* w = static_cast<Worker*>(userData);
        std::lock_guard lock(w->mutex);
        std::erase(w->connections, socket);
        return ::close(socket);
    }

    // Sends one message; answers 0 on success, else an error code with its
    // text. Runs on the worker thread.
    std::pair<int, QString> Send(const Job& job)
    {
        if (!job.invalid.isEmpty())
            return {-1, job.invalid};
        CURL* curl = curl_easy_init();
        if (!curl)
            return {-1, QStringLiteral("The mail transfer could not start.")};
        char errorText[CURL_ERROR_SIZE] = {};
        Upload upload{&job.payload};
        curl_slist* recipients = nullptr;
        for (const QByteArray& recipient : job.recipients)
            recipients = curl_slist_append(recipients, recipient.constData());

        curl_easy_setopt(curl, CURLOPT_URL, job.url.constData());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckAbort);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort);
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, OpenSocket);
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, this);
        curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, CloseSocket);
        curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, this);
        // A name lookup still under way when the socket ends is not waited for.
        curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
        // Nothing crosses the network in the clear: the message holds the
        // error and the call stack, the login the password.
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!job.certificates.isEmpty()) {
            curl_blob authorities{const_cast<char*>(job.certificates.constData()), size_t(job.certificates.size()),
                                  CURL_BLOB_COPY};
            curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &authorities);
        }
        if (!job.password.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_USERNAME, job.username.constData());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, job.password.constData());
        }
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, job.from.constData());
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadPayload);
        curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(job.payload.size()));

        const CURLcode result = curl_easy_perform(curl);
        long response = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
        curl_slist_free_all(recipients);
        curl_easy_cleanup(curl);
        if (result == CURLE_OK)
            return {0, QString()};
        const QString text = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(result));
        return {response > 0 ? int(response) : int(result), text};
    }
};

SMTPSocket::SMTPSocket() : context(std::make_unique<QObject>())
{
    InitCurl();
}

SMTPSocket::~SMTPSocket()
{
    if (worker) {
        {
            std::lock_guard lock(worker->mutex);
            worker->stopping = true;
            worker->jobs.clear();
        }
        worker->Interrupt();
        worker->wake.notify_all();
        // A worker held up beyond the moment (a call that does not come
        // back) holds its own share of what it uses, and posts nothing more.
        std::unique_lock lock(worker->mutex);
        const bool ended = worker->ended.wait_for(lock, StopWait, [this] { return worker->finished; });
        lock.unlock();
        if (ended)
            worker->thread.join();
        else
            worker->thread.detach();
    }
    // Results the worker posted and the event loop has not run yet die with
    // the context.
    context.reset();
}

void SMTPSocket::SendMail()
{
    if (Messages.isEmpty())
        return;
    QUrl url;
    url.setScheme(Port == ImplicitTlsPort ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    url.setHost(Address.trimmed(), QUrl::StrictMode);
    url.setPort(Port);
    // libcurl greets the server with the path as this end's name.
    url.setPath(QLatin1Char('/') + GreetingName);
    const bool urlOk = url.isValid() && !url.host().isEmpty() && Port > 0 && Port < 65536;

    std::deque<Job> batch;
    for (const std::shared_ptr<EmailMessage>& message : Messages) {
        if (!message)
            continue;
        Job job;
        job.message = message;
        job.url = url.toEncoded();
        job.username = Username.toUtf8();
        job.password = Password.toUtf8();
        job.certificates = Certificates;
        job.from = '<' + message->FromAddress.trimmed().toUtf8() + '>';
        for (const QString& recipient : message->Recipients())
            job.recipients << '<' + recipient.toUtf8() + '>';
        job.payload = message->Source();
        if (!urlOk)
            job.invalid = QStringLiteral("The mail server's address is not valid.");
        else if (!EmailMessage::IsValidAddress(message->FromAddress.trimmed()))
            job.invalid = QStringLiteral("The sender's address is not valid.");
        else if (message->Recipients().isEmpty())
            job.invalid = QStringLiteral("The message has no recipient.");
        for (const QString& recipient : message->Recipients())
            if (!EmailMessage::IsValidAddress(recipient))
                job.invalid = QStringLiteral("A recipient's address is not valid.");
        batch.push_back(std::move(job));
    }
    Messages.clear();
    if (batch.empty())
        return;
    pending += int(batch.size());

    if (!worker) {
        worker = std::make_shared<Worker>();
        QObject* receiver = context.get();
        worker->thread = std::thread([this, w = worker, receiver] {
            for (;;) {
                Job job;
                {
                    std::unique_lock lock(w->mutex);
                    w->wake.wait(lock, [&w] { return w->stopping || !w->jobs.empty(); });
                    if (w->stopping)
                        break;
                    job = std::move(w->jobs.front());
                    w->jobs.pop_front();
                }
                const auto [code, error] = w->Send(job);
                // Posted only while the socket lives: its end sets stopping
                // under the lock, and what was posted before dies with the
                // receiver. Init-captures: clang 14 cannot capture
                // structured bindings.
                std::lock_guard lock(w->mutex);
                if (w->stopping)
                    break;
                QMetaObject::invokeMethod(
                    receiver,
                    [this, message = job.message, code = code, error = error] { Deliver(message, code, error); },
                    Qt::QueuedConnection);
            }
            std::lock_guard lock(w->mutex);
            w->finished = true;
            w->ended.notify_all();
        });
    }
    {
        std::lock_guard lock(worker->mutex);
        for (Job& job : batch)
            worker->jobs.push_back(std::move(job));
    }
    worker->wake.notify_one();
}

void SMTPSocket::Deliver(const std::shared_ptr<EmailMessage>& message, int code, const QString& error)
{
    --pending;
    if (code == 0) {
        if (MessageSent)
            ExceptionGuard::Run([&] { MessageSent(*message); });
    } else if (ServerError) {
        ExceptionGuard::Run([&] { ServerError(code, error, *message); });
    }
    if (pending == 0 && MailSent)
        ExceptionGuard::Run([&] { MailSent(); });
}
