#pragma once
// The user's Internet settings: the sender of the e-mails, the outgoing mail
// server with its authentication, the HTTP proxy of the SMS gateway. They
// belong to the user, not to the base: a key of the program's settings file
// ("Software\Corvane\Internet"), which is readable by the user alone.
//
// The full record serves the e-mails and the settings dialog; the reduced one
// (no authentication) the SMS gateway, which reads it without a dialog. Both
// read and write the same values, so a value changed by one is seen by the
// other. Nothing is kept between calls: every call reads the file again.
//
// The password is stored coded and written as hexadecimal; it is never
// traced, logged or shown unmasked. The coding only keeps it from being read
// at a glance: the file's permissions are what protects it.
//
// Where a value of the program's own is empty, a proposal stands in: the
// proxy of the environment ("http_proxy") for the proxy's address and port,
// "25" for the port of the mail server. No desktop mail client is read.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zem {

struct TypeInfosInternet {
  std::string ServeurSMTP;
  std::string PortSMTP;
  std::string Email;
  std::string Nom;
  std::string AdresseReponse;
  std::string ServeurProxy;
  std::string PortProxy;
  bool UtiliserProxy = false;
  bool UtiliserAuthentificationSMTP = false;
  std::string CompteSMTP;
  std::string MotDePasseSMTP;  // in clear, in memory only
};

namespace ParametresInternet {

inline constexpr std::string_view CleInternet = "Software\\Corvane\\Internet";
// The longest password kept (its coded form in hexadecimal still holds in the
// 255 characters of a stored value).
inline constexpr std::size_t LongueurMaxMotDePasse = 64;
// The longest text kept of a stored value.
inline constexpr std::size_t LongueurMaxValeur = 255;

// The reduced record: no authentication.
struct TypeInfosInternet {
  std::string ServeurSMTP;
  std::string PortSMTP;
  std::string Email;
  std::string Nom;
  std::string AdresseReponse;
  std::string ServeurProxy;
  std::string PortProxy;
  bool UtiliserProxy = false;
};

// The proposals for the values of the program's own that are empty.
struct TPropositions {
  std::string ServeurSMTP;
  std::string Email;
  std::string Nom;
  std::string AdresseReponse;
  std::string ServeurProxy;
  std::string PortProxy;
};

// A proxy text "host:port" cut at its first colon; a host alone gets the
// port "80"; an empty text proposes nothing. A URL of the environment
// ("http://user:secret@host:port/") gives its host and port only.
void ProposerProxy(std::string_view texte, TPropositions& propositions);
// The proposals of the system: the environment's proxy only.
TPropositions LireRegistreWindows();

// The stored values (absent: empty texts and switches off).
void LireRegistreCorvane(zem::TypeInfosInternet& infos);
// Writes the values, each cut to 255 characters; the authentication values
// only when Complet. False when the settings file cannot be written.
bool EcrireRegistreCorvane(const zem::TypeInfosInternet& infos, bool Complet);
// The empty values of the program's own take the proposals, the port "25".
void Completer(zem::TypeInfosInternet& infos, const TPropositions& propositions);

// The server, its port and the sender's name are all given.
bool InfosInternetNonVide(const zem::TypeInfosInternet& infos);
bool InfosInternetNonVide(const TypeInfosInternet& infos);

// The stored form of a password: coded by blocks of 12 characters (two
// codings of one password differ), each byte as two upper-case hexadecimal
// digits; a password of at most 12 characters keeps the older form. Cut to
// 64 characters.
std::string CoderMotDePasse(std::string_view clair);
// The password of a stored form; a text that is not upper-case hexadecimal of
// even length gives an empty password.
std::string DecoderMotDePasse(std::string_view stocke);

// The settings the e-mails use: the stored values completed by the
// proposals; when not Silencieux and either Forcer or the values are
// incomplete, the settings dialog is shown first. The values are written
// back in any case (a silent call writes the proposals). True when complete.
bool RecupererInfosInternetComplet(zem::TypeInfosInternet& Infos, bool Forcer, bool Silencieux);
// The same over the reduced record, for the SMS gateway, which never shows
// the dialog: the values are read, completed and written back.
bool RecupererInfosInternet(TypeInfosInternet& Infos, bool Forcer, bool Silencieux);

// The gateway of the SMS: its host and the seed and constants of the
// scrambling of its exchanges, which come from the maker of the gateway and
// are settings ("PasserelleSMS", "GraineSMS", "ConstanteASMS",
// "ConstanteBSMS" beside the values above). Without a host no SMS is sent.
// The scrambling is framing the gateway expects, not a protection.
struct TReglagesPasserelle {
  std::string Hote;
  std::uint16_t Graine = 0x5A3C;
  std::uint16_t ConstanteA = 0x3A71;
  std::uint16_t ConstanteB = 0x2B1D;
};
// The stored settings; a value that is not a number from 0 to 65535 keeps
// its default.
TReglagesPasserelle LireReglagesPasserelle();
bool EcrireReglagesPasserelle(const TReglagesPasserelle& reglages);

// Each byte combined with the high byte of a running key, which then becomes
// (A - (key + c) * B) mod 65536, c being the byte as it travels. The same key
// sequence both ways; the text keeps its length.
std::string CrypterSMS(std::string_view texte, const TReglagesPasserelle& reglages);
std::string DecrypterSMS(std::string_view texte, const TReglagesPasserelle& reglages);

struct TServices {
  // Shows the settings dialog over the values, which it changes to those
  // typed; the screens install it.
  std::function<void(zem::TypeInfosInternet& infos)> EditerParametres;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace ParametresInternet
}  // namespace zem
