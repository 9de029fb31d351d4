/*
 * Starts a Python mail server with a certificate made on the spot, then reads back the files it
 * leaves in its folder. The constructor has openssl write the key and certificate there before
 * launching the server. If openssl fails, serveur_ stays null and Port gives an empty string.
 * Messages are counted by their .txt extension, which leaves the .pem files out.
 */
#include "ServeurSmtp.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "framework/PagesDeCode.h"

namespace zem::tests {

TServeurSmtp::TServeurSmtp(const std::filesystem::path& dossier, const std::string& mode)
    : dossier_(dossier) {
  std::filesystem::create_directories(dossier);
  const std::string commande = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost"
                               " -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout '" +
                               (dossier / "cle.pem").string() + "' -out '" +
                               (dossier / "certificat.pem").string() + "' 2>/dev/null";
  if (std::system(commande.c_str()) != 0) return;
  const std::string cert = (dossier / "certificat.pem").string(), cle = (dossier / "cle.pem").string();
  serveur_ = std::make_unique<TServeurPython>(std::vector<std::string>{
      ZEM_SERVEUR_SMTP, dossier.string(), cert, cle, mode, "vie.scolaire", "bon-mot-de-passe"});
}

const std::string& TServeurSmtp::Port() const {
  static const std::string aucun;
  return serveur_ ? serveur_->Port() : aucun;
}

std::multimap<std::string, std::string> TServeurSmtp::Message(int n) const {
  std::multimap<std::string, std::string> m;
  char nom[32];
  std::snprintf(nom, sizeof nom, "message-%03d.txt", n);
  std::ifstream f(dossier_ / nom);
  std::string ligne;
  while (std::getline(f, ligne)) {
    // The name ends at the first colon or space, and further spaces are skipped: "To: x" gives
    // "To" and "x". A repeated name keeps each of its values, and a line without separator is
    // ignored.
    const std::size_t sep = ligne.find_first_of(": ");
    if (sep == std::string::npos) continue;
    std::size_t valeur = sep + 1;
    while (valeur < ligne.size() && ligne[valeur] == ' ') ++valeur;
    m.emplace(ligne.substr(0, sep), PagesDeCode::Utf8VersAnsi(ligne.substr(valeur)));
  }
  return m;
}

int TServeurSmtp::NombreMessages() const {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dossier_))
    if (e.path().extension() == ".txt") ++n;
  return n;
}

}  // namespace zem::tests
