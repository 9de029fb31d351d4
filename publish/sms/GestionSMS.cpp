#include "publish/sms/GestionSMS.h"

#include <curl/curl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>

#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "publish/mail/EchangeReseau.h"

namespace zem::GestionSMS {

namespace {

const Traduction::TTexte TextesGestionSMS[] = {
    {"GestionSMSEnvoye", "Envoyé"},
    {"GestionSMSRecu", "Reçu"},
    {"GestionSMSErreurInconnueStatut", "Erreur inconnue (Statut=%d)"},
    {"GestionSMSIDManquant", "ID manquant"},
    {"GestionSMSTelephoneManquant", "Numéro de téléphone manquant"},
    {"GestionSMSMessageVide", "Message vide"},
    {"GestionSMSAucunSMSEnvoye", "Aucun SMS à envoyer."},
    {"GestionSMSAucunSMSAMettreAJour", "Aucun SMS à mettre à jour."},
    {"GestionSMSErreurCommunication", "Erreur de communication avec le serveur SMS"},
    {"GestionSMSErreurEnvoiSMS", "Les SMS n'ont pas pu être envoyés."},
    {"GestionSMSErreurMAJSMS", "L'état des SMS n'a pas pu être mis à jour."},
    {"GestionSMSErreurMAJGlobaleSMS", "La mise à jour globale des SMS n'a pas pu être faite."},
    {"GestionSMSErreurVerifiez",
     "Vérifiez votre connexion à Internet%set vos paramètres de connexion (proxy).%s"},
    {"GestionSMSDetailErreur", "Détail de l'erreur :"},
    {"GestionSMSPasDeReponse", "Le serveur SMS n'a pas donné de réponse compréhensible."},
    {"GestionSMSContactezCorvane", "Contactez l'assistance technique."},
    {"GestionSMSVersionsDifferentes",
     "La version du serveur SMS ne correspond pas à celle du programme."},
    {"GestionSMSVeuillezMettreAJour", "Veuillez mettre à jour le programme."},
    {"GestionSMSInformation", "Information"},
    {"GestionSMSErreurInconnue", "Le serveur SMS a répondu par une erreur inconnue (%s)."},
    {"GestionSMSOperationEnCours",
     "Une opération avec le serveur SMS est déjà en cours : attendez qu'elle se termine."},
    {"GestionSMSPasserelleInvalide", "L'adresse du serveur SMS est absente ou invalide."},
    {"GestionSMSPortProxyInvalide", "Le port du proxy (%s) n'est pas un nombre."},
};

TBoutonsMessage BoutonOk() { return BoutonsDeValeur(static_cast<std::uint8_t>(1u << mdbOk)); }

void Informer(const std::string& texte, const std::string& titre) {
  VclDialogue::AfficherMessage(true, texte, titre, gmInformation, BoutonOk());
}

// The one operation with the gateway that may run at a time.
bool operationEnCours = false;

class TOperation {
 public:
  TOperation() : refusee_(operationEnCours) {
    if (refusee_)
      Informer(Traduction::Traduire("GestionSMSOperationEnCours"),
               Traduction::Traduire("GestionSMSErreurCommunication"));
    else
      operationEnCours = true;
  }
  ~TOperation() {
    if (!refusee_) operationEnCours = false;
  }
  TOperation(const TOperation&) = delete;
  TOperation& operator=(const TOperation&) = delete;
  bool Refusee() const { return refusee_; }

 private:
  bool refusee_;
};

// The program's text (Windows-1252) as XML text declared ISO-8859-1: the
// characters of 1252 outside ISO-8859-1 as references, the control
// characters XML cannot hold dropped, line breaks in attributes kept as
// references.
void Echapper(std::string& r, std::string_view texte, bool attribut) {
  for (const char ch : texte) {
    const auto o = static_cast<unsigned char>(ch);
    switch (ch) {
      case '&': r += "&amp;"; continue;
      case '<': r += "&lt;"; continue;
      case '>': r += "&gt;"; continue;
      case '"':
        r += attribut ? "&quot;" : "\"";
        continue;
      case '\r': r += "&#13;"; continue;
      case '\n':
      case '\t':
        if (attribut) {
          r += ch == '\n' ? "&#10;" : "&#9;";
          continue;
        }
        r += ch;
        continue;
      default: break;
    }
    if (o < 0x20) continue;
    if (o >= 0x80 && o < 0xA0) {
      const char16_t u = PagesDeCode::CaractereUnicode(o, PagesDeCode::CP_ANSI);
      if (u == static_cast<char16_t>(-1) || u < 0xA0) {
        r += '?';
      } else {
        r += "&#";
        r += std::to_string(static_cast<unsigned>(u));
        r += ';';
      }
      continue;
    }
    r += ch;
  }
}

void Attribut(std::string& r, std::string_view nom, std::string_view valeur) {
  r += ' ';
  r += nom;
  r += "=\"";
  Echapper(r, valeur, true);
  r += '"';
}

constexpr std::string_view Declaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";

// The reply the gateway gives in its own framing but that is no XML once
// unscrambled: it says a version the program does not speak.
std::string ReponseVersionInconnue() {
  return std::string(Declaration) +
         "<QSMS VERSION=\"0\">\r\n<REPONSE>0</REPONSE>\r\n</QSMS>\r\n";
}

// A whole signed 32-bit integer, nothing around it.
bool LireEntier(std::string_view texte, std::int32_t& valeur) {
  if (texte.empty() || texte.size() > 11) return false;
  std::size_t i = texte[0] == '-' || texte[0] == '+' ? 1 : 0;
  if (i == texte.size()) return false;
  std::int64_t v = 0;
  for (; i < texte.size(); ++i) {
    if (texte[i] < '0' || texte[i] > '9') return false;
    v = v * 10 + (texte[i] - '0');
  }
  if (texte[0] == '-') v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  valeur = static_cast<std::int32_t>(v);
  return true;
}

// A number with "," or "." as its decimal separator, nothing around it.
bool LireReel(std::string_view texte, double& valeur) {
  if (texte.empty()) return false;
  std::size_t i = texte[0] == '-' || texte[0] == '+' ? 1 : 0;
  bool chiffre = false, separateur = false;
  for (; i < texte.size(); ++i) {
    if (texte[i] >= '0' && texte[i] <= '9') {
      chiffre = true;
    } else if ((texte[i] == ',' || texte[i] == '.') && !separateur) {
      separateur = true;
    } else {
      return false;
    }
  }
  return chiffre && TryStrToFloat(texte, valeur);
}

std::string TexteNoeud(xmlNode* noeud) {
  xmlChar* contenu = xmlNodeGetContent(noeud);
  if (contenu == nullptr) return {};
  std::string r = PagesDeCode::Utf8VersAnsi(reinterpret_cast<const char*>(contenu));
  xmlFree(contenu);
  return r;
}

std::string AttributNoeud(xmlNode* noeud, const char* nom) {
  xmlChar* valeur = xmlGetProp(noeud, reinterpret_cast<const xmlChar*>(nom));
  if (valeur == nullptr) return {};
  std::string r = PagesDeCode::Utf8VersAnsi(reinterpret_cast<const char*>(valeur));
  xmlFree(valeur);
  return r;
}

bool Nomme(const xmlNode* noeud, const char* nom) {
  return noeud->type == XML_ELEMENT_NODE &&
         std::strcmp(reinterpret_cast<const char*>(noeud->name), nom) == 0;
}

// The elements of a tree, counting no further than the limit.
std::size_t CompterElements(xmlNode* noeud, std::size_t limite) {
  std::size_t n = 0;
  while (noeud != nullptr && n <= limite) {
    if (noeud->type == XML_ELEMENT_NODE) ++n;
    if (noeud->children != nullptr) {
      noeud = noeud->children;
      continue;
    }
    while (noeud != nullptr && noeud->next == nullptr) noeud = noeud->parent;
    if (noeud != nullptr) noeud = noeud->next;
  }
  return n;
}

struct TEcriture {
  std::string* Reponse;
  bool TropGrande = false;
};

std::size_t Ecrire(char* donnees, std::size_t taille, std::size_t nombre, void* utilisateur) {
  auto* e = static_cast<TEcriture*>(utilisateur);
  const std::size_t n = taille * nombre;
  if (e->Reponse->size() + n > TailleMaxReponse) {
    e->TropGrande = true;
    return 0;
  }
  e->Reponse->append(donnees, n);
  return n;
}

// A host name or address, with a port or not: nothing that could change the
// rest of the address.
bool HoteValide(std::string_view hote) {
  if (hote.empty() || hote.size() > 255) return false;
  for (const char ch : hote)
    if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
          ch == '.' || ch == '-' || ch == ':' || ch == '[' || ch == ']'))
      return false;
  return true;
}

void DeuxChiffres(std::string& r, int v) {
  r += static_cast<char>('0' + (v / 10) % 10);
  r += static_cast<char>('0' + v % 10);
}

bool LireDeux(std::string_view t, std::size_t position, int& valeur) {
  if (t[position] < '0' || t[position] > '9' || t[position + 1] < '0' || t[position + 1] > '9')
    return false;
  valeur = (t[position] - '0') * 10 + (t[position + 1] - '0');
  return true;
}

}  // namespace

std::string NouveauPNSMID(std::uint32_t Numero) {
  // The moment to the second, taken once so that date and time agree.
  return NouveauPNSMID(Numero, Now());
}

std::string NouveauPNSMID(std::uint32_t Numero, TDateTime Moment) {
  const TDateTime maintenant = Moment;
  int annee, mois, jour, heure, minute, seconde, milli;
  DecodeDate(maintenant, annee, mois, jour);
  DecodeTime(maintenant, heure, minute, seconde, milli);
  std::string r;
  for (int v : {annee % 100, mois, jour, heure, minute, seconde}) DeuxChiffres(r, v);
  const std::uint32_t n = Numero % 1000;
  r += static_cast<char>('0' + n / 100);
  DeuxChiffres(r, static_cast<int>(n % 100));
  return r;
}

TDateTime DatePNSMID(std::string_view PNSMID) {
  if (PNSMID.size() < 12) return 0;
  int aa, mm, jj, hh, nn, ss;
  if (!LireDeux(PNSMID, 0, aa) || !LireDeux(PNSMID, 2, mm) || !LireDeux(PNSMID, 4, jj) ||
      !LireDeux(PNSMID, 6, hh) || !LireDeux(PNSMID, 8, nn) || !LireDeux(PNSMID, 10, ss))
    return 0;
  // Two digits of year: the year of the century window around now.
  int annee, mois, jour;
  DecodeDate(Now(), annee, mois, jour);
  int complete = annee - annee % 100 + aa;
  if (complete > annee + 49) complete -= 100;
  if (complete < annee - 50) complete += 100;
  TDateTime date = 0, heure = 0;
  if (!TryEncodeDate(complete, mm, jj, date) || !TryEncodeTime(hh, nn, ss, 0, heure)) return 0;
  return date + heure;
}

std::string LibelleStatutSMS(std::int32_t CodeStatut, std::string_view Erreur) {
  switch (CodeStatut) {
    case StatutEnvoye:
      return Erreur.empty() ? Traduction::Traduire("GestionSMSEnvoye")
                            : Traduction::Traduire("GestionSMSEnvoye") + " - " + std::string(Erreur);
    case StatutRecu:
      return Traduction::Traduire("GestionSMSRecu");
    case StatutRefuse:
      return std::string(Erreur);
    default:
      if (!Erreur.empty()) return std::string(Erreur);
      return Traduction::TraduireFormat("GestionSMSErreurInconnueStatut", CodeStatut);
  }
}

std::string_view CheminRequete(TRequeteSMS requete) {
  switch (requete) {
    case TRequeteSMS::Envoi: return "/4DACTION/QSMS_REQUETE_SMS";
    case TRequeteSMS::MiseAJour: return "/4DACTION/QSMS_REQUETE_MAJ";
    case TRequeteSMS::MiseAJourGlobale: return "/4DACTION/QSMS_REQUETE_MAJGLOBALE";
  }
  return {};
}

struct TFicheSMS::TReponse {
  struct TElementSMS {
    std::string PNSMID, Telephone, Statut, Erreur, Cout, Texte;
  };
  std::string Version;
  bool AvecReponse = false;
  std::string Reponse;
  std::string Message;
  std::vector<TElementSMS> SMS;
};

TFicheSMS::TFicheSMS() {
  ParametresInternet::RecupererInfosInternet(infos_, false, true);
  reglages_ = ParametresInternet::LireReglagesPasserelle();
  CURL* http = curl_easy_init();
  // Cookies live in the client, from one request of the operation to the next.
  if (http != nullptr) curl_easy_setopt(http, CURLOPT_COOKIEFILE, "");
  http_ = http;
}

TFicheSMS::~TFicheSMS() {
  delete reponse_;
  if (http_ != nullptr) curl_easy_cleanup(static_cast<CURL*>(http_));
}

void TFicheSMS::CreerEntete(const TypeEnteteSMS& Entete) {
  racine_ = "<QSMS";
  Attribut(racine_, "VERSION", "2.0");
  Attribut(racine_, "CLIENT", Entete.Client);
  Attribut(racine_, "ETABLISSEMENT", Entete.Etablissement);
  Attribut(racine_, "PRODUIT", Entete.Produit);
  Attribut(racine_, "VERSIONPRODUIT", Entete.VersionProduit);
  Attribut(racine_, "SOUSVERSION", Entete.SousVersion);
  Attribut(racine_, "RELEASE", Entete.Release);
  Attribut(racine_, "SOUSRELEASE", Entete.SousRelease);
  corps_.clear();
  delete reponse_;
  reponse_ = nullptr;
}

bool TFicheSMS::AjouterSMS(std::size_t Premier, std::size_t Nombre, TypeTabSMS& Tableau) {
  bool ajoute = false;
  for (std::size_t i = Premier; i < Premier + Nombre && i < Tableau.size(); ++i) {
    TEntreeSMS& e = Tableau[i];
    const char* raison = e.PNSMID.empty()      ? "GestionSMSIDManquant"
                         : e.Telephone.empty() ? "GestionSMSTelephoneManquant"
                         : e.Texte.empty()     ? "GestionSMSMessageVide"
                                               : nullptr;
    if (raison != nullptr) {
      e.CodeStatut = StatutRefuse;
      e.Erreur = Traduction::Traduire(raison);
      continue;
    }
    corps_ += "  <SMS";
    Attribut(corps_, "PNSMID", e.PNSMID);
    Attribut(corps_, "TEL", e.Telephone);
    corps_ += '>';
    Echapper(corps_, std::string_view(e.Texte).substr(0, LongueurMaxTexteSMS), false);
    corps_ += "</SMS>\r\n";
    e.CodeStatut = StatutEnvoye;
    e.Erreur.clear();
    ajoute = true;
  }
  return ajoute;
}

void TFicheSMS::AjouterMAJ(std::size_t Premier, std::size_t Nombre, const TypeTabSMS& Tableau) {
  std::string enfants;
  for (std::size_t i = Premier; i < Premier + Nombre && i < Tableau.size(); ++i) {
    if (Tableau[i].PNSMID.empty()) continue;
    enfants += "    <SMS";
    Attribut(enfants, "PNSMID", Tableau[i].PNSMID);
    enfants += "/>\r\n";
  }
  corps_ += enfants.empty() ? "  <MAJ/>\r\n" : "  <MAJ>\r\n" + enfants + "  </MAJ>\r\n";
}

void TFicheSMS::AjouterMAJGlobale(TDateTime DateDebut, TDateTime DateFin) {
  corps_ += "  <MAJ_GLOBALE";
  Attribut(corps_, "DATE_DEBUT", FormatDateTime(Regional().FormatDateCourt, DateDebut));
  Attribut(corps_, "DATE_FIN", FormatDateTime(Regional().FormatDateCourt, DateFin));
  corps_ += "/>\r\n";
}

std::string TFicheSMS::TexteRequete() const {
  std::string r(Declaration);
  r += racine_;
  if (corps_.empty()) {
    r += "/>\r\n";
  } else {
    r += ">\r\n";
    r += corps_;
    r += "</QSMS>\r\n";
  }
  return r;
}

bool TFicheSMS::EnvoyerRequete(TRequeteSMS Requete) {
  requete_ = Requete;
  delete reponse_;
  reponse_ = nullptr;
  std::string detail, proxy;
  if (!HoteValide(reglages_.Hote)) {
    detail = Traduction::Traduire("GestionSMSPasserelleInvalide");
  } else if (infos_.UtiliserProxy) {
    int port = 0;
    if (!TryStrToInt(infos_.PortProxy, port) || port < 0 || port > 65535 ||
        !HoteValide(infos_.ServeurProxy))
      detail = Traduction::TraduireFormat("GestionSMSPortProxyInvalide", infos_.PortProxy);
    else
      proxy = "http://" + infos_.ServeurProxy + ":" + std::to_string(port);
  }
  std::string recu;
  TEcriture ecriture{&recu};
  if (detail.empty()) {
    auto* http = static_cast<CURL*>(http_);
    if (http == nullptr) return false;
    const std::string url = "http://" + reglages_.Hote + std::string(CheminRequete(Requete));
    const std::string corps = "xml=" + ParametresInternet::CrypterSMS(TexteRequete(), reglages_);
    char erreur[CURL_ERROR_SIZE] = {};
    curl_slist* entetes = curl_slist_append(nullptr, "Content-Type: application/xml");
    entetes = curl_slist_append(entetes, "Accept: text/html, */*");
    curl_easy_setopt(http, CURLOPT_URL, url.c_str());
    curl_easy_setopt(http, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(http, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(http, CURLOPT_POST, 1L);
    curl_easy_setopt(http, CURLOPT_POSTFIELDS, corps.data());
    curl_easy_setopt(http, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(corps.size()));
    curl_easy_setopt(http, CURLOPT_HTTPHEADER, entetes);
    // The settings' proxy only: with it off, not the environment's either.
    curl_easy_setopt(http, CURLOPT_PROXY, proxy.c_str());
    curl_easy_setopt(http, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(http, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(http, CURLOPT_CONNECTTIMEOUT_MS, DelaisPasserelle.Connexion);
    curl_easy_setopt(http, CURLOPT_TIMEOUT_MS, DelaisPasserelle.Connexion + DelaisPasserelle.Reponse);
    curl_easy_setopt(http, CURLOPT_WRITEFUNCTION, &Ecrire);
    curl_easy_setopt(http, CURLOPT_WRITEDATA, &ecriture);
    curl_easy_setopt(http, CURLOPT_ERRORBUFFER, erreur);
    std::exception_ptr exception;
    const CURLcode code = EchangeReseau::Executer(http, exception);
    curl_easy_setopt(http, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(http, CURLOPT_ERRORBUFFER, nullptr);
    curl_slist_free_all(entetes);
    if (exception) std::rethrow_exception(exception);
    // An oversized reply was a reply: it is not understood.
    if (ecriture.TropGrande) return true;
    if (code != CURLE_OK) detail = erreur[0] != 0 ? erreur : curl_easy_strerror(code);
  }
  if (!detail.empty()) {
    const char* quoi = Requete == TRequeteSMS::Envoi       ? "GestionSMSErreurEnvoiSMS"
                       : Requete == TRequeteSMS::MiseAJour ? "GestionSMSErreurMAJSMS"
                                                           : "GestionSMSErreurMAJGlobaleSMS";
    Informer(Traduction::Traduire(quoi) + "\r\n" +
                 Traduction::TraduireFormat("GestionSMSErreurVerifiez", std::string("\r\n"),
                                            std::string("\r\n")) +
                 "\r\n\r\n" + Traduction::Traduire("GestionSMSDetailErreur") + "\r\n" + detail,
             Traduction::Traduire("GestionSMSErreurCommunication"));
    return false;
  }
  // Anything but the gateway's framing (an error page of a proxy, for
  // instance) is no reply.
  if (recu.compare(0, 4, "xml=") != 0) return true;
  std::string texte = ParametresInternet::DecrypterSMS(std::string_view(recu).substr(4), reglages_);
  if (texte.compare(0, 5, "<?xml") != 0) texte = ReponseVersionInconnue();
  ChargerReponse(texte);
  return true;
}

bool TFicheSMS::ChargerReponse(std::string_view Texte) {
  delete reponse_;
  reponse_ = nullptr;
  // No DTD at all: neither entities to expand nor anything to fetch.
  if (Texte.size() > TailleMaxReponse || Texte.find("<!DOCTYPE") != std::string_view::npos ||
      Texte.find("<!ENTITY") != std::string_view::npos)
    return false;
  xmlDoc* doc = xmlReadMemory(Texte.data(), static_cast<int>(Texte.size()), nullptr, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc == nullptr) return false;
  xmlNode* racine = xmlDocGetRootElement(doc);
  if (racine == nullptr || doc->intSubset != nullptr || doc->extSubset != nullptr ||
      CompterElements(racine, ElementsMaxReponse) > ElementsMaxReponse) {
    xmlFreeDoc(doc);
    return false;
  }
  auto* r = new TReponse;
  r->Version = AttributNoeud(racine, "VERSION");
  bool message = false;
  for (xmlNode* n = racine->children; n != nullptr; n = n->next) {
    if (Nomme(n, "SMS")) {
      r->SMS.push_back({AttributNoeud(n, "PNSMID"), AttributNoeud(n, "TEL"),
                        AttributNoeud(n, "STATUT"), AttributNoeud(n, "ERREUR"),
                        AttributNoeud(n, "COUT"), TexteNoeud(n)});
    } else if (Nomme(n, "REPONSE") && !r->AvecReponse) {
      r->AvecReponse = true;
      r->Reponse = TexteNoeud(n);
    } else if (Nomme(n, "MESSAGE") && !message) {
      message = true;
      r->Message = TexteNoeud(n);
    }
  }
  xmlFreeDoc(doc);
  reponse_ = r;
  return true;
}

bool TFicheSMS::AnalyserReponse() {
  const std::string titre = Traduction::Traduire("GestionSMSErreurCommunication");
  if (reponse_ == nullptr) {
    Informer(Traduction::Traduire("GestionSMSPasDeReponse") + "\r\n" +
                 Traduction::Traduire("GestionSMSContactezCorvane"),
             titre);
    return false;
  }
  if (reponse_->Version != "2.0") {
    Informer(Traduction::Traduire("GestionSMSVersionsDifferentes") + "\r\n" +
                 Traduction::Traduire("GestionSMSVeuillezMettreAJour"),
             titre);
    return false;
  }
  const bool message = !reponse_->Message.empty();
  if (message) Informer(reponse_->Message, Traduction::Traduire("GestionSMSInformation"));
  if (!reponse_->AvecReponse) {
    Informer(Traduction::Traduire("GestionSMSContactezCorvane"), titre);
    return false;
  }
  std::int32_t code = -1;
  if (!LireEntier(reponse_->Reponse, code)) code = -1;
  if (code == 0) return true;
  if (code == 4 && message) return false;
  Informer(Traduction::TraduireFormat("GestionSMSErreurInconnue", reponse_->Reponse), titre);
  return false;
}

bool TFicheSMS::LireReponses(std::size_t& Position, TypeTabSMS& Tableau) {
  if (reponse_ == nullptr) return true;
  std::vector<TEntreeSMS> lues;
  lues.reserve(reponse_->SMS.size());
  for (const TReponse::TElementSMS& e : reponse_->SMS) {
    TEntreeSMS& l = lues.emplace_back();
    if (!LireEntier(e.Statut, l.CodeStatut) || !LireReel(e.Cout, l.Cout)) {
      Informer(Traduction::Traduire("GestionSMSPasDeReponse") + "\r\n" +
                   Traduction::Traduire("GestionSMSContactezCorvane"),
               Traduction::Traduire("GestionSMSErreurCommunication"));
      return false;
    }
    l.PNSMID = e.PNSMID;
    l.Telephone = e.Telephone;
    l.Erreur = e.Erreur;
    l.Texte = e.Texte;
  }
  if (Tableau.size() < Position + lues.size()) Tableau.resize(Position + lues.size());
  for (TEntreeSMS& l : lues) Tableau[Position++] = std::move(l);
  return true;
}

bool EnvoyerSMS(const TypeEnteteSMS& Entete, std::size_t& Nombre, TypeTabSMS& Tableau,
                std::size_t* Acceptes) {
  if (Acceptes) *Acceptes = 0;
  const TOperation operation;
  if (operation.Refusee()) return false;
  TFicheSMS fiche;
  if (Nombre == 0) {
    Informer(Traduction::Traduire("GestionSMSAucunSMSEnvoye"), "");
    return false;
  }
  const std::size_t nombre = std::min(Nombre, Tableau.size());
  bool resultat = true;
  for (std::size_t premier = 0; premier < nombre && resultat; premier += TailleLotEnvoi) {
    const std::size_t taille = std::min(TailleLotEnvoi, nombre - premier);
    fiche.CreerEntete(Entete);
    if (fiche.AjouterSMS(premier, taille, Tableau))
      resultat = fiche.EnvoyerRequete(TRequeteSMS::Envoi) && fiche.AnalyserReponse();
    if (resultat && Acceptes) *Acceptes = premier + taille;
  }
  return resultat;
}

bool MettreAJourSMS(const TypeEnteteSMS& Entete, std::size_t& Nombre, TypeTabSMS& Tableau,
                    TFenetrePatience* Patience) {
  const TOperation operation;
  if (operation.Refusee()) return false;
  TypeTabSMS recues;
  std::size_t nombreRecues = 0;
  TFicheSMS fiche;
  std::optional<TAffichagePatience> affichage;
  if (Patience != nullptr) {
    Patience->SetValeurMax(static_cast<std::int32_t>(std::min<std::size_t>(Nombre, INT32_MAX)));
    affichage.emplace(*Patience);
    Noyau::TraiterMessages();
  }
  bool resultat = false, comprise = true;
  if (Nombre == 0) {
    Informer(Traduction::Traduire("GestionSMSAucunSMSAMettreAJour"), "");
  } else {
    const std::size_t nombre = std::min(Nombre, Tableau.size());
    resultat = true;
    for (std::size_t premier = 0; premier < nombre && resultat; premier += TailleLotMiseAJour) {
      const std::size_t n = std::min(TailleLotMiseAJour, nombre - premier);
      fiche.CreerEntete(Entete);
      fiche.AjouterMAJ(premier, n, Tableau);
      resultat = fiche.EnvoyerRequete(TRequeteSMS::MiseAJour) && fiche.AnalyserReponse();
      if (resultat && !fiche.LireReponses(nombreRecues, recues)) comprise = resultat = false;
      if (Patience != nullptr) {
        Patience->SetValeur(static_cast<std::int32_t>(std::min<std::size_t>(premier + n + 1, INT32_MAX)));
        Noyau::TraiterMessages();
        if (Patience->EstInterrompu()) break;
      }
    }
  }
  // A reply not understood hands nothing over; otherwise the replies of the
  // lots made replace the list, also after a failure or an interruption.
  if (comprise) {
    if (Tableau.size() < nombreRecues) Tableau.resize(nombreRecues);
    std::move(recues.begin(), recues.begin() + static_cast<std::ptrdiff_t>(nombreRecues),
              Tableau.begin());
    Nombre = nombreRecues;
  }
  return resultat;
}

bool MiseAJourGlobaleSMS(const TypeEnteteSMS& Entete, std::size_t& Nombre, TypeTabSMS& Tableau,
                         TDateTime DateDebut, TDateTime DateFin) {
  const TOperation operation;
  if (operation.Refusee()) return false;
  TFicheSMS fiche;
  fiche.CreerEntete(Entete);
  fiche.AjouterMAJGlobale(DateDebut, DateFin);
  return fiche.EnvoyerRequete(TRequeteSMS::MiseAJourGlobale) && fiche.AnalyserReponse() &&
         fiche.LireReponses(Nombre, Tableau);
}

void Initialiser() { Traduction::AjouterTextes(TextesGestionSMS); }

}  // namespace zem::GestionSMS
