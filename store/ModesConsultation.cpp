/*
 * Gives access to the passwords and allowed features of the two consultation modes, wherever their
 * fields live. Reads and writes go through Champs, which returns pointers into the current base's
 * parameters when the hook is installed and into a private record otherwise. The features in force
 * for the session are a separate value, which resetting the modes leaves alone.
 */
#include "store/ModesConsultation.h"

#include <cstring>

#include "framework/Codage.h"
#include "framework/Crochets.h"

namespace zem {

bool operator==(const TypeFonctionnalitesConsultation& a,
                const TypeFonctionnalitesConsultation& b) {
  // The fields fill the 24 bytes without padding, so a byte comparison is well defined; it also
  // takes Reserve into account.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

namespace ModesConsultation {

namespace {

// The fields that stand in while no parameters are installed.
struct TChampsPropres {
  ShortString<16> MotDePasse[NombreModes];
  TypeFonctionnalitesConsultation Fonctionnalites[NombreModes];
  std::uint8_t ModifImpressionSansMotDePasse;
};

TChampsPropres& Propres() {
  static TChampsPropres champs{};
  return champs;
}

}  // namespace

TChampsConsultation Champs() {
  if (Services.ChampsBaseCourante) return Services.ChampsBaseCourante();
  TChampsPropres& p = Propres();
  return {{&p.MotDePasse[0], &p.MotDePasse[1]},
          {&p.Fonctionnalites[0], &p.Fonctionnalites[1]},
          &p.ModifImpressionSansMotDePasse};
}

TypeFonctionnalitesConsultation ToutesFonctionnalites() {
  TypeFonctionnalitesConsultation f;
  // Every byte becomes 1, so the flags read as allowed and each week count becomes 0x01010101, or
  // 16843009 weeks, in practice no limit.
  std::memset(&f, 1, sizeof f);
  return f;
}

void ReinitialiserFonctionnalitesSession() { FonctionnalitesSession = ToutesFonctionnalites(); }

Secret::TTexteClair Decoder(std::string_view code) {
  // An empty code takes this path too, as the search finds no character in it.
  if (code.find_first_not_of('\0') == std::string_view::npos) return Secret::TTexteClair();
  return Secret::TTexteClair(TMotDePasse::Decoder(code));
}

void Coder(std::string_view clair, ShortString<16>& champ) {
  std::string code = TMotDePasse::Coder(clair, "");
  champ = code;
  Secret::Effacer(code);
}

bool ModeDefini(int k) { return !Decoder(Champs().MotDePasse[k]->vue()).Vide(); }

bool ExisteModeDefini() { return ModeDefini(0) || ModeDefini(1); }

TypeFonctionnalitesConsultation FonctionnalitesParDefaut(int k) {
  TypeFonctionnalitesConsultation f{};
  if (k == 0) {
    f.AbsencesSemaine = f.MotifsAbsence = f.AbsencesParProfesseur = 1;
    f.Services = f.VSProfesseurs = f.StructuresEtTRMD = f.Conseils = f.ModifImpression = 1;
    f.Rencontres = f.Impression = f.DonneesPersoProfesseurs = f.DonneesPersoEleves = 1;
  }
  f.SemainesApres = 1;
  return f;
}

void ReinitialiserModesConsultation() {
  const TChampsConsultation c = Champs();
  for (int k = 0; k < NombreModes; ++k) {
    // The field receives the coding of an empty text rather than zeros; ModeDefini reads either as
    // no password.
    Coder("", *c.MotDePasse[k]);
    *c.Fonctionnalites[k] = FonctionnalitesParDefaut(k);
  }
}

void Initialiser() {
  Crochets::Declarer("ModesConsultation::Services", "zem_store", Services,
                     {ZEM_CROCHET(TServices, ChampsBaseCourante, "WinPreference")});
  Propres() = TChampsPropres{};
  ReinitialiserFonctionnalitesSession();
}

void Finaliser() {
  // Once the hook is gone, Champs falls back on the private record, which is cleared next.
  Services.ChampsBaseCourante = nullptr;
  Propres() = TChampsPropres{};
}

}  // namespace ModesConsultation

}  // namespace zem
