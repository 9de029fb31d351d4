/*
 * Sends HTML mails by SMTP through libcurl, over one connection object shared by the whole module.
 * Connecter reads the account settings, configures the handle and opens the conversation with a
 * NOOP. Envoyer then checks the addresses, builds the headers, the recipients and the MIME parts,
 * and runs the transfer on that same handle. TListeMails goes through its mails in order and
 * closes the connection after each one. Texts are held in the ANSI code page and converted on
 * their way to libcurl or into headers. Initialiser must run before the first connection, and
 * Finaliser drops the connection and the added certificates.
 */
#include "publish/mail/CourrierHTML.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#include "framework/EntiteHtml.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "publish/mail/EchangeReseau.h"
#include "publish/mail/ParametresInternet.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesCourrierHTML[] = {
    {"CourrierHTML_RC_EnvoiMailImpossible", "Envoi de mail impossible"},
    {"CourrierHTML_RC_ParametresInternetIncorrect",
     "Les paramètres de connexion internet sont incorrects."},
    {"CourrierHTML_RC_MessageServeurSMTP", "Message renvoyé par votre serveur SMTP : "},
    {"CourrierHTML_AdresseInvalide", "L'adresse électronique \"%s\" n'est pas valide."},
};

// A long because curl_easy_setopt is variadic and reads a long for these options. It bounds the
// connection and the wait for a server reply, not the whole transfer, so these options do not cut
// a long attachment at 15 seconds.
constexpr long DelaiSecondes = 15;
// Counted in ANSI bytes, before the subject is converted to UTF-8 and encoded.
constexpr std::size_t LongueurMaxSujet = 100;

std::string& CertificatsSupplementaires() {
  static std::string fichier;
  return fichier;
}

// The shared connection: one transfer handle, which keeps its connection
// between messages.
struct TConnexion {
  // Owned by this object. The handle keeps pointers to Erreur, to Certificats and to the object
  // itself, so a TConnexion must stay at one address while the handle lives; the destructor frees
  // the handle before the members go.
  CURL* Poignee = nullptr;
  TypeInfosInternet Infos;
  // Whether the last opening succeeded and no later failure cut it. When false, Envoyer opens the
  // conversation again on the same handle.
  bool Connecte = false;
  char Erreur[CURL_ERROR_SIZE] = {};
  std::string DerniereReponse;  // the server's last reply line
  std::string Certificats;      // the trusted certificates when some are added
  ~TConnexion() {
    if (Poignee) curl_easy_cleanup(Poignee);  // says QUIT
  }
};

// Null means closed. A function static, so it is built at its first use.
std::unique_ptr<TConnexion>& Connexion() {
  static std::unique_ptr<TConnexion> c;
  return c;
}

// Keeps the server's replies only: what is sent (the account among it) is
// never looked at.
int Trace(CURL*, curl_infotype genre, char* donnees, std::size_t taille, void* utilisateur) {
  if (genre != CURLINFO_HEADER_IN) return 0;
  auto* c = static_cast<TConnexion*>(utilisateur);
  std::string ligne(donnees, taille);
  while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r')) ligne.pop_back();
  // Each reply line replaces the one before, so the last one is left for TexteErreur. It goes to
  // ANSI to be joined with the program's other texts.
  c->DerniereReponse = PagesDeCode::Utf8VersAnsi(ligne);
  return 0;
}

// Prefers the detail libcurl wrote in the buffer, else the general text of the code, then adds the
// server's last line. Both sources must be emptied before a transfer, or an old message would show
// up here.
std::string TexteErreur(const TConnexion& c, CURLcode code) {
  std::string texte = c.Erreur[0] ? c.Erreur : curl_easy_strerror(code);
  if (!c.DerniereReponse.empty()) texte += "\r\n" + c.DerniereReponse;
  return texte;
}

// A file that cannot be opened gives an empty string, not an error.
std::string LireFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Settings of the handle that hold for every request.
void Configurer(TConnexion& c) {
  CURL* h = c.Poignee;
  const TypeInfosInternet& i = c.Infos;
  const bool authentifie = i.UtiliserAuthentificationSMTP && !i.CompteSMTP.empty();
  const std::string port = i.PortSMTP.empty() ? "25" : i.PortSMTP;
  // Port 465 speaks TLS from the first byte, hence smtps. On another port, such as 587 or the
  // default 25, the conversation starts in clear and CURLOPT_USE_SSL decides on the upgrade.
  const std::string url = (port == "465" ? "smtps://" : "smtp://") +
                          PagesDeCode::AnsiVersUtf8(i.ServeurSMTP) + ":" + port;
  // libcurl copies string options, so the local strings here may end with the function.
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, c.Erreur);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, DelaiSecondes);
  curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, DelaiSecondes);
  // Keeps libcurl from using signals for its timeouts, which matters in a program with several
  // threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  // The mail goes straight to the server: no proxy of the environment.
  curl_easy_setopt(h, CURLOPT_PROXY, "");
  // Authentication only over TLS; otherwise TLS when the server offers it.
  curl_easy_setopt(h, CURLOPT_USE_SSL, authentifie ? CURLUSESSL_ALL : CURLUSESSL_TRY);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!CertificatsSupplementaires().empty()) {
    // The system's certificates and the added ones, together.
    c.Certificats.clear();
    // The blob replaces libcurl's default bundle instead of adding to it, so that bundle is read
    // first and the added file put after it.
    if (const curl_version_info_data* v = curl_version_info(CURLVERSION_NOW); v && v->cainfo)
      c.Certificats = LireFichier(v->cainfo);
    c.Certificats += "\n" + LireFichier(CertificatsSupplementaires());
    // NOCOPY leaves the bytes in c.Certificats: the string must not change or go away while the
    // handle may still read it.
    curl_blob blob{c.Certificats.data(), c.Certificats.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(h, CURLOPT_CAINFO_BLOB, &blob);
  }
  if (authentifie) {
    const std::string compte = PagesDeCode::AnsiVersUtf8(i.CompteSMTP);
    const std::string motDePasse = PagesDeCode::AnsiVersUtf8(i.MotDePasseSMTP);
    curl_easy_setopt(h, CURLOPT_USERNAME, compte.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, motDePasse.c_str());
  }
  // The conversation is followed for the server's replies only (Trace).
  curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, &Trace);
  curl_easy_setopt(h, CURLOPT_DEBUGDATA, &c);
  // Without the verbose mode libcurl never calls Trace, and DerniereReponse would stay empty.
  curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
}

// Opens the conversation (connection, greeting, TLS, authentication) with a
// request that sends nothing.
bool Ouvrir(TConnexion& c, std::string& erreur) {
  c.Erreur[0] = '\0';
  c.DerniereReponse.clear();
  // With no recipient and no MIME body, libcurl runs the custom command instead of a mail.
  curl_easy_setopt(c.Poignee, CURLOPT_MAIL_RCPT, nullptr);
  curl_easy_setopt(c.Poignee, CURLOPT_MIMEPOST, nullptr);
  curl_easy_setopt(c.Poignee, CURLOPT_UPLOAD, 0L);
  curl_easy_setopt(c.Poignee, CURLOPT_CUSTOMREQUEST, "NOOP");
  curl_easy_setopt(c.Poignee, CURLOPT_NOBODY, 1L);
  std::exception_ptr exception;
  const CURLcode code = EchangeReseau::Executer(c.Poignee, exception);
  // Put back before any exception is thrown again; otherwise the next message would go out with
  // the NOOP request still set.
  curl_easy_setopt(c.Poignee, CURLOPT_CUSTOMREQUEST, nullptr);
  curl_easy_setopt(c.Poignee, CURLOPT_NOBODY, 0L);
  if (exception) {
    c.Connecte = false;
    std::rethrow_exception(exception);
  }
  c.Connecte = code == CURLE_OK;
  if (!c.Connecte) erreur = TexteErreur(c, code);
  return c.Connecte;
}

// A line break inside a value would start another header: "a\r\nBcc: x" becomes the harmless
// "aBcc: x".
std::string SansSautsDeLigne(std::string_view texte) {
  std::string r;
  for (char ch : texte)
    if (ch != '\r' && ch != '\n') r += ch;
  return r;
}

// The day and month names are written out here because strftime would follow the locale. The time
// is UTC, which is why the offset is the constant +0000.
std::string DateRfc5322() {
  static const char* const jours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const mois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%s, %02d %s %04d %02d:%02d:%02d +0000", jours[tm.tm_wday],
                tm.tm_mday, mois[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return tampon;
}

// Ignores case for the ASCII letters only; accented letters must match byte for byte.
bool MemeChemin(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           const auto minuscule = [](char ch) {
             return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
           };
           return minuscule(x) == minuscule(y);
         });
}

// Frees what a message built on every way out of Envoyer. The libcurl functions used accept null,
// so a half-built message is fine.
struct TMime {
  curl_mime* Mime = nullptr;
  curl_slist* Entetes = nullptr;
  curl_slist* Destinataires = nullptr;
  ~TMime() {
    curl_mime_free(Mime);
    curl_slist_free_all(Entetes);
    curl_slist_free_all(Destinataires);
  }
};

}  // namespace

namespace CourrierHTML {

std::string EncoderEntete(std::string_view texte) {
  const std::string propre = SansSautsDeLigne(texte);
  const bool ascii = std::all_of(propre.begin(), propre.end(), [](char ch) {
    const auto o = static_cast<unsigned char>(ch);
    return o >= 0x20 && o < 0x7F;
  });
  // A plain text containing "=?" is encoded as well, or a mail reader could take it for an encoded
  // word.
  if (ascii && propre.find("=?") == std::string::npos) return propre;
  // Encoded words of UTF-8 in base64, each under the 75 characters allowed,
  // never splitting a character.
  static const char b64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::string utf8 = PagesDeCode::AnsiVersUtf8(propre);
  std::string r;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // 45 bytes make 60 base64 characters, 72 with the 12 of the wrapping. If byte 45 continues a
    // character, as with 44 ASCII letters followed by a two-byte one, fin steps back to 44 and
    // that character opens the next word.
    std::size_t fin = std::min(utf8.size(), i + 45);
    while (fin < utf8.size() && (static_cast<unsigned char>(utf8[fin]) & 0xC0) == 0x80) --fin;
    const std::string_view morceau(utf8.data() + i, fin - i);
    // Readers drop the space between two adjacent encoded words, so it does not appear in the
    // text.
    if (!r.empty()) r += ' ';
    r += "=?UTF-8?B?";
    for (std::size_t k = 0; k < morceau.size(); k += 3) {
      const auto o0 = static_cast<unsigned char>(morceau[k]);
      const auto o1 = k + 1 < morceau.size() ? static_cast<unsigned char>(morceau[k + 1]) : 0u;
      const auto o2 = k + 2 < morceau.size() ? static_cast<unsigned char>(morceau[k + 2]) : 0u;
      // Three bytes give four groups of six bits, missing bytes counting as zero and shown as '='.
      // For C3 A9, v is 0xC3A900 and the output is "w6k=".
      const unsigned v = (o0 << 16) | (o1 << 8) | o2;
      r += b64[(v >> 18) & 63];
      r += b64[(v >> 12) & 63];
      r += k + 1 < morceau.size() ? b64[(v >> 6) & 63] : '=';
      r += k + 2 < morceau.size() ? b64[v & 63] : '=';
    }
    r += "?=";
    i = fin;
  }
  return r;
}

// Looks at the characters only, not at the form of the address. Spaces, controls, non-ASCII bytes,
// brackets, quotes and commas are refused, as they could end the address or begin another.
bool AdresseValide(std::string_view adresse) {
  if (adresse.empty()) return false;
  return std::none_of(adresse.begin(), adresse.end(), [](char ch) {
    const auto o = static_cast<unsigned char>(ch);
    return o <= 0x20 || o >= 0x7F || ch == '<' || ch == '>' || ch == '"' || ch == ',';
  });
}

std::string AdresseAvecNom(std::string_view adresse, std::string_view nom) {
  const std::string propre = SansSautsDeLigne(nom);
  std::string r;
  if (!propre.empty()) {
    const std::string encode = EncoderEntete(propre);
    // An unchanged name is quoted, with '"' and '\\' escaped: Du"pont gives "Du\"pont". An encoded
    // name stays outside quotes, since encoded words are not decoded inside them.
    if (encode == propre) {
      r += '"';
      for (char ch : propre) {
        if (ch == '"' || ch == '\\') r += '\\';
        r += ch;
      }
      r += '"';
    } else {
      r += encode;
    }
    r += ' ';
  }
  r += '<';
  // Written as it is, so the caller must have passed it through AdresseValide.
  r += adresse;
  r += '>';
  return r;
}

std::string CorpsLatin1(std::string_view texte) {
  const TEntitesHtml& entites = EntitesHtmlParDefaut();
  std::string r;
  r.reserve(texte.size());
  for (char ch : texte) {
    const auto o = static_cast<unsigned char>(ch);
    // ASCII goes through untouched, so the markup of the HTML body is kept.
    if (o < 0x80) {
      r += ch;
      continue;
    }
    const char16_t u = PagesDeCode::CaractereUnicode(o, PagesDeCode::CP_ANSI);
    // ISO-8859-1 holds U+00A0 to U+00FF at the same bytes; its C1 controls
    // are no text.
    if (u >= 0xA0 && u <= 0xFF) {
      r += static_cast<char>(u);
    } else {
      // U+20AC, the euro sign, lies outside the range and becomes an entity, whereas U+00E9 is
      // sent as the byte E9.
      r += entites.CaractereEnHtml(u);
    }
  }
  return r;
}

// Takes effect at the next Connecter, when Configurer reads the file.
void DefinirCertificatsSupplementaires(std::string_view fichierPem) {
  CertificatsSupplementaires() = std::string(fichierPem);
}

void FermerConnexion() { Connexion().reset(); }

// Tells whether the shared object exists, not whether the conversation is alive: after a cut
// transfer it still answers true until FermerConnexion.
bool ConnexionOuverte() { return Connexion() != nullptr; }

void Initialiser() {
  Traduction::AjouterTextes(TextesCourrierHTML);
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

void Finaliser() {
  FermerConnexion();
  CertificatsSupplementaires().clear();
}

}  // namespace CourrierHTML

bool TCourrierHTML::Connecter() {
  auto& connexion = Connexion();
  if (!connexion) {
    connexion = std::make_unique<TConnexion>();
    connexion->Poignee = curl_easy_init();
  }
  TConnexion& c = *connexion;
  // The settings are read again at each call, even on a connection already open.
  bool resultat = ParametresInternet::RecupererInfosInternetComplet(c.Infos, false, false) &&
                  c.Poignee != nullptr;
  if (resultat) {
    Configurer(c);
    AdresseExpediteur = c.Infos.Email;
    NomExpediteur = c.Infos.Nom;
    if (!c.Connecte) {
      std::string erreur;
      resultat = Ouvrir(c, erreur);
      if (!resultat) {
        // Must be set before MessageErreur, which appends it to the text shown.
        DernierMessageErreur = erreur;
        std::string texte = Traduire("CourrierHTML_RC_ParametresInternetIncorrect");
        MessageErreur(texte);
        VclDialogue::AfficherMessage(true, texte, Traduire("CourrierHTML_RC_EnvoiMailImpossible"),
                                     gmInformation, BoutonsDeValeur(1u << mdbOk));
      }
    }
  }
  // Destroys the object c refers to, so c must not be used after this. The next call starts from a
  // new handle.
  if (!resultat) CourrierHTML::FermerConnexion();
  return resultat;
}

bool TCourrierHTML::Envoyer() {
  DernierMessageErreur.clear();
  // Only Connecter fills in the sender from the settings. On a connection already there, this
  // mail's AdresseExpediteur must be set beforehand, or the address check below refuses it.
  if (!Connexion() && !Connecter()) return false;
  TConnexion& c = *Connexion();
  if (!c.Connecte) {
    std::string erreur;
    if (!Ouvrir(c, erreur)) {
      DernierMessageErreur = erreur;
      return false;
    }
  }
  // An address that could add a header or a recipient fails this message.
  for (const std::string* a : {&AdresseExpediteur, &AdresseDestinataire}) {
    if (!CourrierHTML::AdresseValide(*a)) {
      DernierMessageErreur = Traduction::TraduireFormat("CourrierHTML_AdresseInvalide", *a);
      return false;
    }
  }
  // The copies are optional: an empty one is skipped, a filled one must be valid.
  for (const std::string* a : {&AdresseCopie, &AdresseCopieCachee}) {
    if (!a->empty() && !CourrierHTML::AdresseValide(*a)) {
      DernierMessageErreur = Traduction::TraduireFormat("CourrierHTML_AdresseInvalide", *a);
      return false;
    }
  }
  CURL* h = c.Poignee;
  TMime m;
  const std::string expediteur = CourrierHTML::AdresseAvecNom(AdresseExpediteur, NomExpediteur);
  const std::vector<std::string> entetes = [&] {
    std::vector<std::string> e = {
        "Date: " + DateRfc5322(),
        "From: " + expediteur,
        "Sender: " + expediteur,
        "To: " + CourrierHTML::AdresseAvecNom(AdresseDestinataire, NomDestinataire),
        "Subject: " + CourrierHTML::EncoderEntete(std::string_view(Sujet).substr(0, LongueurMaxSujet)),
    };
    if (!AdresseCopie.empty())
      e.push_back("Cc: " + CourrierHTML::AdresseAvecNom(AdresseCopie, NomCopie));
    // An empty or invalid reply address only leaves the header out; the message still goes.
    if (CourrierHTML::AdresseValide(c.Infos.AdresseReponse))
      e.push_back("Reply-To: <" + c.Infos.AdresseReponse + ">");
    return e;
  }();
  for (const std::string& e : entetes) m.Entetes = curl_slist_append(m.Entetes, e.c_str());
  m.Destinataires = curl_slist_append(m.Destinataires, ("<" + AdresseDestinataire + ">").c_str());
  if (!AdresseCopie.empty())
    m.Destinataires = curl_slist_append(m.Destinataires, ("<" + AdresseCopie + ">").c_str());
  // The blind copy is named in the envelope only. Adding it to the headers would show it to the
  // other recipients.
  if (!AdresseCopieCachee.empty())
    m.Destinataires = curl_slist_append(m.Destinataires, ("<" + AdresseCopieCachee + ">").c_str());

  std::string corps;
  for (std::size_t i = 0; i < Lignes.size(); ++i) {
    if (i > 0) corps += "\r\n";
    corps += CourrierHTML::CorpsLatin1(Lignes[i]);
  }
  m.Mime = curl_mime_init(h);
  curl_mimepart* partie = curl_mime_addpart(m.Mime);
  // libcurl copies these bytes, so corps need not outlive the call.
  curl_mime_data(partie, corps.data(), corps.size());
  curl_mime_type(partie, "text/html; charset=iso-8859-1");
  curl_mime_encoder(partie, "quoted-printable");
  for (const std::string& fichier : PiecesJointes) {
    curl_mimepart* pj = curl_mime_addpart(m.Mime);
    // Only the path is recorded here; the content is read during the transfer, so the file must
    // remain until then. On failure the error message is the path alone, and the handle has not
    // yet been given anything of this message.
    if (curl_mime_filedata(pj, PagesDeCode::AnsiVersUtf8(fichier).c_str()) != CURLE_OK) {
      DernierMessageErreur = fichier;
      return false;
    }
    curl_mime_encoder(pj, "base64");
  }

  c.Erreur[0] = '\0';
  c.DerniereReponse.clear();
  const std::string envoi = "<" + AdresseExpediteur + ">";
  curl_easy_setopt(h, CURLOPT_MAIL_FROM, envoi.c_str());
  // Unlike strings, the lists and the MIME tree are not copied: m must live until Executer
  // returns.
  curl_easy_setopt(h, CURLOPT_MAIL_RCPT, m.Destinataires);
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, m.Entetes);
  curl_easy_setopt(h, CURLOPT_MIMEPOST, m.Mime);
  std::exception_ptr exception;
  const CURLcode code = EchangeReseau::Executer(h, exception);
  // Nothing of this message stays on the handle once it is freed.
  curl_easy_setopt(h, CURLOPT_MAIL_RCPT, nullptr);
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
  curl_easy_setopt(h, CURLOPT_MIMEPOST, nullptr);
  if (exception) {
    // The conversation was cut in the middle: the next message opens another.
    c.Connecte = false;
    std::rethrow_exception(exception);
  }
  // Other failures, such as a refused recipient, leave Connecte true, and the next message goes on
  // with the same handle without a new NOOP.
  if (code != CURLE_OK) {
    DernierMessageErreur = TexteErreur(c, code);
    // A broken connection is opened again by the next message.
    if (code == CURLE_COULDNT_CONNECT || code == CURLE_OPERATION_TIMEDOUT ||
        code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING)
      c.Connecte = false;
    return false;
  }
  return true;
}

// Appends to the text received, and leaves it as it is when there is no error.
void TCourrierHTML::MessageErreur(std::string& Texte) const {
  if (DernierMessageErreur.empty()) return;
  Texte += "\r\n\r\n" + Traduire("CourrierHTML_RC_MessageServeurSMTP") + "\r\n" +
           DernierMessageErreur;
}

TCourrierHTML& TListeMails::Ajouter() {
  // Each mail is allocated on its own, so the reference returned stays valid when the vector
  // grows.
  courriers_.push_back(std::make_unique<TCourrierHTML>());
  return *courriers_.back();
}

// Goes to the mail added last, and is ignored when there is none. A path already attached,
// whatever its ASCII case, is not added twice.
void TListeMails::AjouterPieceJointe(std::string_view Fichier) {
  if (courriers_.empty()) return;
  std::vector<std::string>& pj = courriers_.back()->PiecesJointes;
  if (std::none_of(pj.begin(), pj.end(),
                   [&](const std::string& p) { return MemeChemin(p, Fichier); }))
    pj.emplace_back(Fichier);
}

bool TListeMails::Envoyer() {
  // A failed mail does not stop the following ones; it only turns the result to false. An empty
  // list gives true.
  bool tous = true;
  for (const auto& courrier : courriers_) {
    if (courrier->Connecter()) {
      if (!courrier->Envoyer()) tous = false;
      // Each mail thus gets its own connection. When Connecter fails it has already closed it.
      CourrierHTML::FermerConnexion();
    } else {
      tous = false;
    }
  }
  return tous;
}

}  // namespace zem
