#include "publish/mail/ParametresInternet.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "framework/Codage.h"
#include "framework/Crochets.h"
#include "framework/PagesDeCode.h"
#include "framework/Registre.h"

namespace zem::ParametresInternet {

namespace {

constexpr char kChiffres[] = "0123456789ABCDEF";

std::string Couper(std::string_view texte) {
  return std::string(texte.substr(0, LongueurMaxValeur));
}

std::string Lire(TRegistre& registre, std::string_view nom) {
  std::string valeur;
  registre.LireValeur(CleInternet, nom, valeur);
  return registre.Erreur ? std::string() : valeur;
}

// A switch is on only when its stored value is exactly 1.
bool LireBooleen(TRegistre& registre, std::string_view nom) { return Lire(registre, nom) == "1"; }

int ValeurChiffre(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void Completer(std::string& valeur, const std::string& proposition) {
  if (valeur.empty()) valeur = proposition;
}

zem::TypeInfosInternet Complet(const TypeInfosInternet& r) {
  zem::TypeInfosInternet c;
  c.ServeurSMTP = r.ServeurSMTP;
  c.PortSMTP = r.PortSMTP;
  c.Email = r.Email;
  c.Nom = r.Nom;
  c.AdresseReponse = r.AdresseReponse;
  c.ServeurProxy = r.ServeurProxy;
  c.PortProxy = r.PortProxy;
  c.UtiliserProxy = r.UtiliserProxy;
  return c;
}

TypeInfosInternet Reduit(const zem::TypeInfosInternet& c) {
  return {c.ServeurSMTP,    c.PortSMTP,     c.Email,     c.Nom,
          c.AdresseReponse, c.ServeurProxy, c.PortProxy, c.UtiliserProxy};
}

}  // namespace

void ProposerProxy(std::string_view texte, TPropositions& propositions) {
  // The environment gives a URL: its scheme, user and path are no part of
  // the proxy's address (and a password there is not ours to copy).
  if (const std::size_t schema = texte.find("://"); schema != std::string_view::npos)
    texte.remove_prefix(schema + 3);
  if (const std::size_t chemin = texte.find('/'); chemin != std::string_view::npos)
    texte = texte.substr(0, chemin);
  if (const std::size_t arobase = texte.rfind('@'); arobase != std::string_view::npos)
    texte.remove_prefix(arobase + 1);
  if (texte.empty()) return;
  const std::size_t deuxPoints = texte.find(':');
  if (deuxPoints == std::string_view::npos) {
    propositions.ServeurProxy = std::string(texte);
    propositions.PortProxy = "80";
  } else {
    propositions.ServeurProxy = std::string(texte.substr(0, deuxPoints));
    propositions.PortProxy = std::string(texte.substr(deuxPoints + 1));
  }
}

TPropositions LireRegistreWindows() {
  TPropositions p;
  const char* proxy = std::getenv("http_proxy");
  if (!proxy || !*proxy) proxy = std::getenv("HTTP_PROXY");
  if (proxy) ProposerProxy(PagesDeCode::Utf8VersAnsi(proxy), p);
  return p;
}

void LireRegistreCorvane(zem::TypeInfosInternet& infos) {
  TRegistre registre;
  infos.ServeurSMTP = Lire(registre, "SMTP");
  infos.PortSMTP = Lire(registre, "PortSMTP");
  infos.Email = Lire(registre, "Email");
  infos.Nom = Lire(registre, "Name");
  infos.AdresseReponse = Lire(registre, "ReplyTo");
  infos.ServeurProxy = Lire(registre, "ServeurProxy");
  infos.PortProxy = Lire(registre, "PortProxy");
  infos.UtiliserProxy = LireBooleen(registre, "UtiliserProxy");
  infos.UtiliserAuthentificationSMTP = LireBooleen(registre, "UtiliserAuthentificationSMTP");
  infos.CompteSMTP = Lire(registre, "CompteSMTP");
  infos.MotDePasseSMTP = DecoderMotDePasse(Lire(registre, "MotDePasseSMTP"));
}

bool EcrireRegistreCorvane(const zem::TypeInfosInternet& infos, bool Complet) {
  std::vector<std::pair<std::string, std::string>> valeurs = {
      {"SMTP", Couper(infos.ServeurSMTP)},
      {"PortSMTP", Couper(infos.PortSMTP)},
      {"Email", Couper(infos.Email)},
      {"Name", Couper(infos.Nom)},
      {"ReplyTo", Couper(infos.AdresseReponse)},
      {"UtiliserProxy", infos.UtiliserProxy ? "1" : "0"},
      {"ServeurProxy", Couper(infos.ServeurProxy)},
      {"PortProxy", Couper(infos.PortProxy)},
  };
  if (Complet) {
    valeurs.emplace_back("UtiliserAuthentificationSMTP",
                         infos.UtiliserAuthentificationSMTP ? "1" : "0");
    valeurs.emplace_back("CompteSMTP", Couper(infos.CompteSMTP));
    valeurs.emplace_back("MotDePasseSMTP", CoderMotDePasse(infos.MotDePasseSMTP));
  }
  TRegistre registre;
  registre.EcrireValeurs(CleInternet, valeurs);
  return !registre.Erreur;
}

void Completer(zem::TypeInfosInternet& infos, const TPropositions& p) {
  Completer(infos.ServeurSMTP, p.ServeurSMTP);
  Completer(infos.PortSMTP, "25");
  Completer(infos.Email, p.Email);
  Completer(infos.Nom, p.Nom);
  Completer(infos.AdresseReponse, p.AdresseReponse);
  Completer(infos.ServeurProxy, p.ServeurProxy);
  Completer(infos.PortProxy, p.PortProxy);
}

bool InfosInternetNonVide(const zem::TypeInfosInternet& infos) {
  return !infos.ServeurSMTP.empty() && !infos.PortSMTP.empty() && !infos.Nom.empty();
}

bool InfosInternetNonVide(const TypeInfosInternet& infos) {
  return InfosInternetNonVide(Complet(infos));
}

std::string CoderMotDePasse(std::string_view clair) {
  clair = clair.substr(0, LongueurMaxMotDePasse);
  const std::size_t bloc = static_cast<std::size_t>(TCustomCodage::LongueurCode());
  std::string code;
  std::size_t debut = 0;
  do {
    code += TMotDePasse::Coder(clair.substr(debut, bloc), "");
    debut += bloc;
  } while (debut < clair.size());
  std::string r;
  r.reserve(code.size() * 2);
  for (char c : code) {
    const auto o = static_cast<unsigned char>(c);
    r += kChiffres[o >> 4];
    r += kChiffres[o & 0x0F];
  }
  return r;
}

std::string DecoderMotDePasse(std::string_view stocke) {
  if (stocke.size() % 2 != 0) return {};
  std::string code;
  code.reserve(stocke.size() / 2);
  for (std::size_t i = 0; i < stocke.size(); i += 2) {
    const int fort = ValeurChiffre(stocke[i]), faible = ValeurChiffre(stocke[i + 1]);
    if (fort < 0 || faible < 0) return {};
    code += static_cast<char>(fort * 16 + faible);
  }
  std::string clair;
  for (std::size_t debut = 0; debut < code.size(); debut += TCustomCodage::LongueurCodeComplet)
    clair += TMotDePasse::Decoder(
        std::string_view(code).substr(debut, TCustomCodage::LongueurCodeComplet));
  return clair.substr(0, LongueurMaxMotDePasse);
}

bool RecupererInfosInternetComplet(zem::TypeInfosInternet& Infos, bool Forcer, bool Silencieux) {
  zem::TypeInfosInternet infos;
  LireRegistreCorvane(infos);
  Completer(infos, LireRegistreWindows());
  if (!Silencieux && (Forcer || !InfosInternetNonVide(infos)) && Services.EditerParametres)
    Services.EditerParametres(infos);
  EcrireRegistreCorvane(infos, true);
  Infos = std::move(infos);
  return InfosInternetNonVide(Infos);
}

bool RecupererInfosInternet(TypeInfosInternet& Infos, bool, bool) {
  // Its one caller is silent: the reduced settings are never shown. Only
  // their eight values are written back; the authentication stays as stored.
  zem::TypeInfosInternet infos;
  LireRegistreCorvane(infos);
  Completer(infos, LireRegistreWindows());
  EcrireRegistreCorvane(infos, false);
  Infos = Reduit(infos);
  return InfosInternetNonVide(Infos);
}

namespace {

std::uint16_t LireConstante(TRegistre& registre, std::string_view nom, std::uint16_t defaut) {
  const std::string texte = Lire(registre, nom);
  if (texte.empty() || texte.size() > 5) return defaut;
  std::uint32_t v = 0;
  for (char ch : texte) {
    if (ch < '0' || ch > '9') return defaut;
    v = v * 10 + static_cast<std::uint32_t>(ch - '0');
  }
  return v > 0xFFFF ? defaut : static_cast<std::uint16_t>(v);
}

// One routine both ways: only which byte feeds the key differs.
std::string Brouiller(std::string_view texte, const TReglagesPasserelle& r, bool versLeReseau) {
  std::string sortie(texte.size(), '\0');
  std::uint16_t cle = r.Graine;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const auto entree = static_cast<std::uint8_t>(texte[i]);
    const auto octet = static_cast<std::uint8_t>(entree ^ (cle >> 8));
    sortie[i] = static_cast<char>(octet);
    const std::uint32_t c = versLeReseau ? octet : entree;
    cle = static_cast<std::uint16_t>(r.ConstanteA - (static_cast<std::uint32_t>(cle) + c) * r.ConstanteB);
  }
  return sortie;
}

}  // namespace

TReglagesPasserelle LireReglagesPasserelle() {
  TRegistre registre;
  TReglagesPasserelle r;
  r.Hote = Lire(registre, "PasserelleSMS");
  r.Graine = LireConstante(registre, "GraineSMS", r.Graine);
  r.ConstanteA = LireConstante(registre, "ConstanteASMS", r.ConstanteA);
  r.ConstanteB = LireConstante(registre, "ConstanteBSMS", r.ConstanteB);
  return r;
}

bool EcrireReglagesPasserelle(const TReglagesPasserelle& reglages) {
  TRegistre registre;
  registre.EcrireValeurs(CleInternet, {{"PasserelleSMS", Couper(reglages.Hote)},
                                       {"GraineSMS", std::to_string(reglages.Graine)},
                                       {"ConstanteASMS", std::to_string(reglages.ConstanteA)},
                                       {"ConstanteBSMS", std::to_string(reglages.ConstanteB)}});
  return !registre.Erreur;
}

std::string CrypterSMS(std::string_view texte, const TReglagesPasserelle& reglages) {
  return Brouiller(texte, reglages, true);
}

std::string DecrypterSMS(std::string_view texte, const TReglagesPasserelle& reglages) {
  return Brouiller(texte, reglages, false);
}

void Initialiser() {
  Crochets::Declarer("ParametresInternet::Services", "zem_publish_mail", Services,
                     {
                         ZEM_CROCHET(TServices, EditerParametres, "XeParametresInternet"),
                     });
}

void Finaliser() { Services = {}; }

}  // namespace zem::ParametresInternet
