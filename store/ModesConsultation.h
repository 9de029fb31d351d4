#pragma once
// The consultation modes of a base. A base opened in consultation may be
// protected by up to two modes, each with its own password and its own set
// of allowed features; whoever opens the base in consultation types a
// password, and the features of the mode it opens are in force until the
// main base is closed. With no mode defined, consultation needs no password
// and everything may be consulted.
//
// The modes are kept in the parameters of each base (its TypeInfosBase),
// which install ChampsBaseCourante; this unit reads and writes them through
// it. A mode is defined when its password decodes to a non-empty text.
//
// What the passwords protect: the program's screens. The base file itself is
// not enciphered; whoever can read the file by other means reads all of it.

#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/ShortString.h"
#include "store/Secret.h"

namespace zem {

// What a consultation mode allows (each byte a boolean, 1 allowed), 24 bytes
// as the base file stores them.
struct TypeFonctionnalitesConsultation {
  std::uint8_t StructuresEtTRMD;
  std::uint8_t Conseils;
  std::uint8_t ModifImpression;
  std::uint8_t Services;
  std::uint8_t VSProfesseurs;  // only with Services
  std::uint8_t AbsencesSemaine;
  std::uint8_t MotifsAbsence;          // only with AbsencesSemaine
  std::uint8_t AbsencesParProfesseur;  // only with AbsencesSemaine
  std::uint8_t Rencontres;
  std::uint8_t Reserve[3];
  std::int32_t SemainesAvant;  // weeks before the current one whose absences are shown
  std::int32_t SemainesApres;  // weeks after it
  std::uint8_t Impression;
  std::uint8_t DonneesPersoProfesseurs;
  std::uint8_t DonneesPersoEleves;
  std::uint8_t CourriersEtSMS;
};
static_assert(sizeof(TypeFonctionnalitesConsultation) == 24);

bool operator==(const TypeFonctionnalitesConsultation& a, const TypeFonctionnalitesConsultation& b);

namespace ModesConsultation {

inline constexpr int NombreModes = 2;
// The longest clear password of a mode.
inline constexpr std::size_t LongueurMotDePasse = 12;

// The consultation fields of a base's parameters; mode k (0 or 1) is mode
// n°k + 1.
struct TChampsConsultation {
  ShortString<16>* MotDePasse[NombreModes];
  TypeFonctionnalitesConsultation* Fonctionnalites[NombreModes];
  std::uint8_t* ModifImpressionSansMotDePasse;
};
// Those of the current base: installed by the base's parameters. Without
// them, one record of this unit stands in.
struct TServices {
  std::function<TChampsConsultation()> ChampsBaseCourante;
};
inline TServices Services;
TChampsConsultation Champs();

// The features in force for the run: every feature until a consultation
// password is accepted, and again once the main base is closed.
inline TypeFonctionnalitesConsultation FonctionnalitesSession{};
TypeFonctionnalitesConsultation ToutesFonctionnalites();
void ReinitialiserFonctionnalitesSession();

// The clear text of a coded password. A field of zeros, never given a coded
// form, holds no password.
Secret::TTexteClair Decoder(std::string_view code);
// The field takes a new coding of the clear text (a new salt every time).
void Coder(std::string_view clair, ShortString<16>& champ);
// Mode k of the current base is defined.
bool ModeDefini(int k);
bool ExisteModeDefini();

// The defaults of mode k: mode 1 allows everything but letters and SMS,
// mode 2 nothing; both show the absences of one week after the current one.
TypeFonctionnalitesConsultation FonctionnalitesParDefaut(int k);
// Both modes of the current base back to their defaults: no password, the
// default features.
void ReinitialiserModesConsultation();

void Initialiser();
void Finaliser();

}  // namespace ModesConsultation

}  // namespace zem
