#pragma once
// Where the manual window sends the user on the web: the product's web
// site and the maker's support form. Both are settings of the program;
// only http and https addresses are ever opened from them.
#include <QString>
#include <QUrl>

namespace ProductAddresses {

// The product's web site.
QUrl WebSite();

// The web site's name as the manual window shows it: its domain.
QString WebSiteName();

// The support form, its query naming the product ("subject", "title") and
// leading back to the web site ("return").
QUrl SupportForm();

// Hands the address to the user's browser when it is an http or https
// address with a host; false (nothing opened) otherwise.
bool Open(const QUrl& address);

} // namespace ProductAddresses
