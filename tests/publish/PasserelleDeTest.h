#pragma once
// The stand-in SMS gateway the tests start on loopback (passerelle_sms.py):
// it answers in the mode it is given and writes each request it received
// into its folder.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ServeurPython.h"
#include "publish/mail/ParametresInternet.h"

namespace zem::tests {

// The stand-in gateway, started for one test and stopped at its end.
class TPasserelle {
 public:
  TPasserelle(const std::filesystem::path& dossier, const ParametresInternet::TReglagesPasserelle& r,
              const std::string& mode)
      : dossier_(dossier),
        serveur_((std::filesystem::create_directories(dossier),
                  std::vector<std::string>{ZEM_PASSERELLE_SMS, dossier.string(),
                                           std::to_string(r.Graine), std::to_string(r.ConstanteA),
                                           std::to_string(r.ConstanteB), mode})) {}
  TPasserelle(const TPasserelle&) = delete;
  TPasserelle& operator=(const TPasserelle&) = delete;
  const std::string& Port() const { return serveur_.Port(); }
  int NombreRequetes() const {
    int n = 0;
    while (std::filesystem::exists(Fichier(n + 1))) ++n;
    return n;
  }
  // The n-th request (1 first): its path, content type, protocol and XML.
  struct TRequete {
    std::string Chemin, Type, Protocole, Xml;
  };
  TRequete Requete(int n) const {
    std::ifstream f(Fichier(n), std::ios::binary);
    TRequete r;
    std::getline(f, r.Chemin);
    std::getline(f, r.Type);
    std::getline(f, r.Protocole);
    std::stringstream reste;
    reste << f.rdbuf();
    r.Xml = reste.str();
    return r;
  }

 private:
  std::filesystem::path Fichier(int n) const {
    char nom[32];
    std::snprintf(nom, sizeof nom, "requete-%03d.txt", n);
    return dossier_ / nom;
  }
  std::filesystem::path dossier_;
  TServeurPython serveur_;
};

// A stand-in gateway in a folder of the run's, made the program's gateway
// (its host and keys in the settings).
inline std::unique_ptr<TPasserelle> DemarrerPasserelle(const std::filesystem::path& racine,
                                                       const std::string& mode) {
  ParametresInternet::TReglagesPasserelle r{"", 0x1234, 0x0101, 3};
  auto p = std::make_unique<TPasserelle>(racine / ("passerelle-" + mode), r, mode);
  r.Hote = "127.0.0.1:" + p->Port();
  EXPECT_TRUE(ParametresInternet::EcrireReglagesPasserelle(r));
  return p;
}

}  // namespace zem::tests
