/*
 * Builds the web addresses the manual window offers and passes them to the browser behind a check
 * of scheme and host. WebSiteName and the form's "return" item are both derived from WebSite, so
 * they follow a change of its constant.
 */
#include "windows/ProductAddresses.h"

#include "framework/app/Dialogs.h"

#include <QUrlQuery>

namespace ProductAddresses {

namespace {

const QString kProduct = QStringLiteral("Quillmark III");
const QString kWebSite = QStringLiteral("https://www.orvanel.com/quillmark/");
const QString kSupportForm = QStringLiteral("https://www.orvanel.com/support/contact");

} // namespace

QUrl WebSite()
{
    return QUrl(kWebSite);
}

QString WebSiteName()
{
    return WebSite().host();
}

QUrl SupportForm()
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), kProduct + QStringLiteral(" support"));
    query.addQueryItem(QStringLiteral("title"), kProduct);
    query.addQueryItem(QStringLiteral("return"), WebSite().toString(QUrl::FullyEncoded));
    QUrl form(kSupportForm);
    form.setQuery(query);
    return form;
}

bool Open(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    // A scheme alone is not enough: the host test turns away an http address that names no server.
    if (!address.isValid() || address.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return false;
    return ShowURL(address.toString(QUrl::FullyEncoded));
}

} // namespace ProductAddresses
