#pragma once
// A request to a server (the mail server, the SMS gateway) run while the
// program's windows keep painting.

#include <curl/curl.h>

#include <exception>

namespace zem::EchangeReseau {

// Performs the request on the handle; while it waits, the windows' messages
// are processed. What they raise must not cross the network library: it ends
// the request and is kept in `exception`, for the caller to raise once it has
// put its handle back in order.
CURLcode Executer(CURL* poignee, std::exception_ptr& exception);

}  // namespace zem::EchangeReseau
