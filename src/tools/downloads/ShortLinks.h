#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Short links from the short-link service for many picture addresses at once.
namespace kelvane::short_links {

// At most this many requests are under way at a time: a description of forty pictures takes a tenth of the
// time it takes one after the other, and the service is not flooded.
inline constexpr int AtOnce = 4;

// Told, on the thread that asks, that the request for picture number (from 1) of count starts.
using Started = std::function<void(int number, int count)>;

// Asks the service behind endpoint for a short link to each address, at most AtOnce at a time, each request on
// a thread of its own that stops with the calling thread's background run. The short links in the order of the
// addresses; an empty text where the service gave none, or gave something that is no single http(s) address.
// Returns once every request has ended.
QStringList Shorten(const QStringList &addresses, const QString &endpoint, const Started &started);

}  // namespace kelvane::short_links
