#pragma once
// A server certificate for 127.0.0.1 and localhost with its key, made once
// per test process with the openssl tool in a folder of its own. The
// certificate is its own authority: a client that trusts its file accepts
// the server, any other client refuses it.
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TestCertificate
{
public:
    static const TestCertificate& Get()
    {
        static const TestCertificate made;
        return made;
    }

    QString CertificateFile() const { return folder.filePath(QStringLiteral("server.pem")); }
    // The certificate file's bytes (PEM).
    QByteArray Pem() const { return certificate.toPem(); }
    QSslCertificate certificate;
    QSslKey key;

private:
    TestCertificate()
    {
        const QString keyFile = folder.filePath(QStringLiteral("server.key"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-days", "2", "-subj", "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost",
                       "-keyout", keyFile, "-out", CertificateFile()});
        const bool made = openssl.waitForFinished(30000) && openssl.exitCode() == 0;
        EXPECT_TRUE(made) << "openssl could not make the test certificate: "
                          << openssl.readAllStandardError().toStdString();
        QFile certificateIn(CertificateFile());
        QFile keyIn(keyFile);
        if (made && certificateIn.open(QIODevice::ReadOnly) && keyIn.open(QIODevice::ReadOnly)) {
            certificate = QSslCertificate(certificateIn.readAll());
            key = QSslKey(keyIn.readAll(), QSsl::Ec);
        }
    }

    QTemporaryDir folder;
};
