#include "publish/mail/EchangeReseau.h"

#include "framework/noyau/Noyau.h"

namespace zem::EchangeReseau {

namespace {

int Progression(void* exception, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  try {
    Noyau::TraiterMessages();
  } catch (...) {
    *static_cast<std::exception_ptr*>(exception) = std::current_exception();
    return 1;
  }
  return 0;
}

}  // namespace

CURLcode Executer(CURL* poignee, std::exception_ptr& exception) {
  exception = nullptr;
  curl_easy_setopt(poignee, CURLOPT_XFERINFOFUNCTION, &Progression);
  curl_easy_setopt(poignee, CURLOPT_XFERINFODATA, &exception);
  curl_easy_setopt(poignee, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = curl_easy_perform(poignee);
  // The handle may be kept for the next request: it points at nothing of this one.
  curl_easy_setopt(poignee, CURLOPT_NOPROGRESS, 1L);
  curl_easy_setopt(poignee, CURLOPT_XFERINFODATA, nullptr);
  return code;
}

}  // namespace zem::EchangeReseau
