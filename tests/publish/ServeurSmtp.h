#pragma once
// A mail server on loopback for the tests that send e-mails, started and
// stopped by the test: it offers STARTTLS with a throw-away certificate made
// for it (mode "tls") or nothing but plain text (mode "clair"), takes the
// account "vie.scolaire" / "bon-mot-de-passe", and keeps each message it
// accepts as a file of its folder.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "ServeurPython.h"

namespace zem::tests {

class TServeurSmtp {
 public:
  TServeurSmtp(const std::filesystem::path& dossier, const std::string& mode);
  // Empty when the server did not start.
  const std::string& Port() const;
  // The certificate the client must trust beside the system's.
  std::filesystem::path Certificat() const { return dossier_ / "certificat.pem"; }
  // The n-th message received (1 first), as "name" -> values in the
  // program's code page: "MAILFROM", "RCPT", the headers ("From", "To",
  // "Subject"...), "Charset", "Encoding", "Body" (hexadecimal), and for each
  // attachment "Attachment" ("name size encoding") and "AttachmentSha256"
  // ("name digest").
  std::multimap<std::string, std::string> Message(int n) const;
  int NombreMessages() const;

 private:
  std::filesystem::path dossier_;
  std::unique_ptr<TServeurPython> serveur_;
};

}  // namespace zem::tests
