// The X server's socket: a local display's in /tmp/.X11-unix (abstract or in
// the file system), a remote one's at TCP port 6000 + the display number.
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

#include "x_server_listens.h"

namespace {

bool connects(int family, const sockaddr* address, socklen_t length) {
    const int fd = socket(family, SOCK_STREAM, 0);
    if (fd < 0) return false;
    // Only the connection counts; nothing is sent or read, and the descriptor is closed whether it
    // opened or not.
    const bool ok = connect(fd, address, length) == 0;
    close(fd);
    return ok;
}

bool localServerListens(const std::string& number) {
    const std::string path = "/tmp/.X11-unix/X" + number;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs one byte more than its length: the leading zero of the abstract name, or the
    // closing zero of the file name.
    if (path.size() + 1 >= sizeof address.sun_path) return false;
    // The abstract name first (a leading zero byte), as libxcb tries it, then the file.
    std::memcpy(address.sun_path + 1, path.c_str(), path.size());
    // An abstract name is compared over its full length, so the length must stop at its last
    // character: for display 7, the offset of sun_path + 1 + 17.
    const auto abstractLength = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size());
    if (connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), abstractLength)) return true;
    // The file name starts one byte earlier than the abstract one. Without clearing, the old last
    // character would stay behind it, and X7 would become X77.
    std::memset(address.sun_path, 0, sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

bool remoteServerListens(const std::string& host, const std::string& number) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Display 7 gives port 6007. The caller has checked that number is one to five digits, so
    // stoi() cannot throw.
    const std::string port = std::to_string(6000 + std::stoi(number));
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return false;
    bool ok = false;
    // A host may have several addresses, of IPv4 and IPv6; the first that connects ends the
    // search.
    for (const addrinfo* a = found; a && !ok; a = a->ai_next)
        ok = connects(a->ai_family, a->ai_addr, a->ai_addrlen);
    freeaddrinfo(found);
    return ok;
}

}  // namespace

bool xServerListens(const std::string& display) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) return false;
    const std::string host = display.substr(0, colon);
    // The screen number is dropped: in "host:7.1" the colon is at 4 and the dot at 6, leaving one
    // character, "7". Without a dot the count runs past the end and substr() stops there.
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 5)
        return false;
    if (host.empty() || host == "unix") return localServerListens(number);
    return remoteServerListens(host, number);
}
