/*
 * Each reader takes the current record of one dBASE file and carries it into the base, usually by
 * filling the table's shared buffer and inserting it. A refused insertion means different things:
 * LireX_TMT goes on to update the existing subject, while the constants and alternations leave it
 * there. LireF_TMT only completes subjects already staged, so it has to run after LireX_TMT. The
 * format number and the operation, both global, decide which columns are read and which keys are
 * used.
 */
#include "exchange/gep/import/LecteursGEPEtablissement.h"

#include <string>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGenreEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMatiereGEP.h"

namespace zem::LecteursGEPEtablissement {
namespace {

namespace G = GEPdeDBF;
namespace E = WinEtablissement;
namespace M = WinMatiereGEP;

// The formats whose subjects get their matricules from their reading order.
bool MatriculesGeneres() {
  const std::uint8_t format = WinPreference::InfosBaseCourante().FormatGEP;
  return format >= 4 && format <= 7;
}

}  // namespace

void LireF_UAA(TFichierDBase& f) {
  const std::uint8_t operation = GEPStruc::OperationGEP;
  const std::string rne = G::Texte(f, "UAARNE");
  // In the forecast operation the file's RNE replaces the current one, and the comparison below is
  // skipped, as it is for a second establishment.
  if (operation == GEPStruc::OperationPrevisionnel) E::ModifierNumeroRNEEtablissementCourant(rne);
  // The identity of another school is not taken over the establishment's.
  if (operation != GEPStruc::OperationPrevisionnel && operation != GEPStruc::OperationDeuxiemeEtablissement &&
      MajusculesAnsi(rne) != MajusculesAnsi(std::string(E::NumeroRNEEtablissementCourant())))
    return;
  E::ModifierNomEtablissementCourant(G::Texte(f, "UAADNC"));
  E::ModifierAcademieEtablissementCourant(G::Texte(f, "UAALACA").substr(0, 30));
  E::ModifierAdresseEtablissementCourant(G::Texte(f, "UAAADR"));
  E::ModifierCPEtablissementCourant(G::Texte(f, "UAACPL").substr(0, 5));
  E::ModifierVilleEtablissementCourant(G::Texte(f, "UAALDS").substr(0, 30));
  E::ModifierTelSecretariatEtablissementCourant(G::Texte(f, "UAATEL").substr(0, 20));
}

void LireF_UAM(TFichierDBase& f) {
  const std::string libelle = G::Texte(f, "UAADNP");
  // The number is kept so that the establishment can be made current again before its kind is
  // written.
  const std::uint32_t etablissement = E::NumeroEtablissementCourant();
  if (!WinGenreEtablissement::AllerAuGenreEtablissementDeLibelle(libelle) &&
      !WinGenreEtablissement::CreerGenreEtablissement(libelle))
    return;
  const std::uint32_t genre = WinGenreEtablissement::Unite().NumeroCourant();
  if (E::AllerALEtablissement(etablissement)) E::ModifierGenreEtablissementCourant(genre);
}

void LireX_CST(TFichierDBase& f) {
  // The constants are kept for the principal establishment only; an import into another one skips
  // the record.
  if (G::EtablissementImport() != E::NumeroEtablissementPrincipal()) return;
  TConstanteGEP& c = *WinConstanteGEP::Unite().Tampon();
  WinConstanteGEP::InitialiserConstanteGEP(c);
  c.NombreSemaines = G::NombreTronque(f, "CSTSEM");
  c.Debut = G::EntierDeTexte(f, "CSTDEB");
  c.Duree = G::EntierDeTexte(f, "CSTDUR");
  for (int n = 1; n <= 25; ++n) {
    // Starts and gaps alternate in one array: CSTS01 goes to Paires[0], CSTD01 to Paires[1],
    // CSTS25 to Paires[48]. The 25th start has no gap column to read, hence the 0 in Paires[49].
    c.Paires[2 * (n - 1)] = G::EntierDeTexte(f, Format("CSTS%.2d", n));
    c.Paires[2 * (n - 1) + 1] = n < 25 ? G::NombreTronque(f, Format("CSTD%.2d", n)) : 0;
  }
  WinConstanteGEP::InsererConstanteGEPCourante();
}

void LireX_TMT(TFichierDBase& f) {
  const std::uint32_t etablissement = G::EtablissementImport();
  TMatiereGEP& m = *M::Unite().Tampon();
  M::InitialiserMatiereGEP(m);
  // The count is taken before the insertion: with 12 subjects in the table, the next one gets
  // "13".
  const std::string matricule =
      MatriculesGeneres() ? std::to_string(M::NombreDeMatieresGEP() + 1) : G::Texte(f, "MATICO");
  m.Matricule = matricule;
  m.Code = G::Texte(f, "MATIMN");
  m.Libelle = G::Texte(f, "MATILC");
  m.LibelleLong = G::Texte(f, "MATILL");
  m.Etablissement = etablissement;
  // The lookup below works on the same table and its buffer, so the values read are copied first.
  const TMatiereGEP lue = m;
  if (M::InsererMatiereGEPCourante()) return;
  // A code read again names the subject read first: its labels are the
  // last ones, its matricule the first one where they are generated.
  if (!M::AllerALaMatiereGEPDeCode(etablissement, lue.Code.str())) return;
  if (WinPreference::InfosBaseCourante().FormatGEP < 4) M::ModifierMatriculeMatiereGEPCourante(lue.Matricule.str());
  M::ModifierLibelleMatiereGEPCourante(lue.Libelle.str());
  M::ModifierLibelleLongMatiereGEPCourante(lue.LibelleLong.str());
}

void LireF_TMT(TFichierDBase& f) {
  const std::uint32_t etablissement = G::EtablissementImport();
  // The matricule is tried first, and only in formats below 4; the code serves the other formats
  // and a matricule that is not found.
  const bool trouve =
      (WinPreference::InfosBaseCourante().FormatGEP < 4 && M::AllerALaMatiereGEPDeMatricule(etablissement, G::Texte(f, "MATICO"))) ||
      M::AllerALaMatiereGEPDeCode(etablissement, G::Texte(f, "MATIMN"));
  // "o" and "O" both set the mark; any other value, blank included, clears it.
  if (trouve) M::ModifierETPMatiereGEPCourante(MajusculesAnsi(G::Texte(f, "MATETP")) == "O");
}

void LireX_ALT(TFichierDBase& f) {
  TAlternanceGEP& a = *WinAlternanceGEP::Unite().Tampon();
  WinAlternanceGEP::InitialiserAlternanceGEP(a);
  a.Code = G::Texte(f, "ALTCOD");
  a.NombreSemaines = G::NombreTronque(f, "ALTNUM");
  const std::uint8_t format = WinPreference::InfosBaseCourante().FormatGEP;
  if (format == 2 || format == 3 || format == 6) a.Cof = G::Texte(f, "ALTCOF");
  a.Libelle = G::Texte(f, "ALTLIC");
  a.LibelleLong = G::Texte(f, "ALTLIL");
  WinAlternanceGEP::InsererAlternanceGEPCourante();
}

void LireX_TMC(TFichierDBase& f) { WinModaliteGEP::CreerModaliteGEP(G::Texte(f, "MOCOCO")); }

void LireX_SAL(TFichierDBase& f) { WinSalleGEP::CreerSalleGEP(G::Texte(f, "SALCOD")); }

void LireF_TDI(TFichierDBase& f) {
  // LireF_MEN and LireF_WIND cut the code to the same five characters, so all three readers meet
  // on one discipline.
  const std::string nom = G::Texte(f, "DISCCO").substr(0, 5);
  const std::string libelle = G::Texte(f, "DISCLC").substr(0, 10);
  if (WinDisciplineGEP::AllerALaDisciplineGEPDeNom(nom)) {
    // A known discipline takes the label in all cases. An unknown one is created only while no
    // discipline has been noted as coming from the services, which LireF_MEN does when it creates
    // one.
    WinDisciplineGEP::ModifierLibelleDisciplineGEPCourante(libelle);
  } else if (!G::DisciplinesDesServices() && WinDisciplineGEP::CreerDisciplineGEP(nom)) {
    WinDisciplineGEP::ModifierLibelleDisciplineGEPCourante(libelle);
  }
}

void LireF_CAL(TFichierDBase& f) {
  // Only a base whose year was never set takes it, once per reading.
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // A year still at its default starts at the beginning of the current week and ends 363 days
  // later, that is 52 weeks of 7 days with both end days counted.
  const TDateTime reference = WinPreference::DebutDeSemaine(Date());
  if (G::CalendrierLu() || infos.DateDebutAnnee != reference ||
      infos.DateFinAnnee != infos.DateDebutAnnee + 363)
    return;
  const TDateTime debut = G::DateColonne(f, "SEMDEB");
  // A record without a usable date leaves the calendar unnoted, so a later record can still supply
  // it.
  if (debut <= 0) return;
  infos.DateDebutAnnee = debut;
  infos.DateFinAnnee = debut + 363;
  // The note is needed besides the date test: a start equal to the default one would let the next
  // record through.
  G::NoterCalendrierLu();
}

}  // namespace zem::LecteursGEPEtablissement
