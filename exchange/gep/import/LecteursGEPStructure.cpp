/*
 * The readers build the staged structure of the school: divisions, groups, the parts where they
 * cross, formations, their subjects and the services. Records refer to one another by code, and a
 * reader finds the target, takes its number from the table's current record and stores that
 * number, so the things named must be staged first. Divisions, groups and formations read again
 * are updated, and their links are cleared when the file that supplies them is present. LireF_PRG
 * and LireF_MEN only complete what LireX_PRG and LireX_MEN have staged.
 */
#include "exchange/gep/import/LecteursGEPStructure.h"

#include <string>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMatiereGEP.h"

namespace zem::LecteursGEPStructure {
namespace {

namespace G = GEPdeDBF;
namespace D = WinDivisionGEP;
namespace GR = WinGroupeGEP;
namespace GD = WinRelationGroupeDivisionGEP;
namespace MEF = WinMEFGEP;
namespace MM = WinRelationMatiereMEFGEP;
namespace S = WinServiceGEP;

// The first of three head counts that is not 0, truncated.
std::int32_t Effectif(const TFichierDBase& f, const char* a, const char* b, const char* c) {
  // The order of the arguments is the order of preference: 0, 27, 30 gives 27. A negative count is
  // returned as it is, since only 0 is skipped.
  for (const char* colonne : {a, b, c})
    if (const std::int32_t n = G::NombreTronque(f, colonne); n != 0) return n;
  return 0;
}

bool DispositionReduite() { return GEPStruc::DispositionGEP == GEPStruc::DispositionReduite; }

// The election modality of "PRGELE", in the formats that have it.
std::uint8_t ModaliteDElection(const TFichierDBase& f) {
  const std::uint8_t format = WinPreference::InfosBaseCourante().FormatGEP;
  // In the other formats the modality is always 0, so it does not distinguish two relations or
  // services.
  if (format != 5 && format != 7) return 0;
  const std::string e = G::Texte(f, "PRGELE");
  // An empty text has no first letter to test.
  if (e.empty()) return 0;
  switch (e[0]) {
    case 'S': return 1;
    case 'O': return 2;
    case 'F': return 3;
    case 'N': return 4;
    case 'X': return 5;
    default: return 0;
  }
}

// The formation of the record ("MEFLCF", "MEFLCM"), made current.
bool ChercherMEF(const TFichierDBase& f) {
  return MEF::AllerAuMEFGEPDeCode(G::Texte(f, "MEFLCF"), G::Texte(f, "MEFLCM"));
}

// The subject, formation and election modality of a subject-formation
// record; false when the subject or the formation is not staged.
bool MatiereEtMEF(const TFichierDBase& f, std::uint32_t& matiere, std::uint32_t& mef,
                  std::uint8_t& modalite) {
  if (!WinMatiereGEP::AllerALaMatiereGEPDeCode(G::EtablissementImport(), G::Texte(f, "MATIMN")))
    return false;
  // The number is taken at once; matiere may thus be set even when the function ends up false, and
  // the callers then drop it.
  matiere = WinMatiereGEP::Unite().NumeroCourant();
  if (!ChercherMEF(f)) return false;
  mef = MEF::Unite().NumeroCourant();
  modalite = ModaliteDElection(f);
  return true;
}

// Steps shared by the services and their disciplines: the fields of the key
// of a service read from the record; false when the subject is not staged.
bool ServiceLu(const TFichierDBase& f, TServiceGEP& s, bool avecAgent) {
  const std::uint32_t etablissement = G::EtablissementImport();
  if (!WinMatiereGEP::AllerALaMatiereGEPDeCode(etablissement, G::Texte(f, "MATIMN"))) return false;
  s = TServiceGEP{};
  s.MatiereGEP = WinMatiereGEP::Unite().NumeroCourant();
  s.ModaliteDElection = ModaliteDElection(f);
  const std::string modalite = G::Texte(f, "MOCOCO").substr(0, 2);
  if (modalite.find_first_not_of(' ') != std::string::npos) {
    // The modality is created when absent, then searched again, so that the number comes from a
    // current record in both cases. If that fails, ModaliteGEP stays 0.
    if (!WinModaliteGEP::AllerALaModaliteGEPDeCode(modalite)) WinModaliteGEP::CreerModaliteGEP(modalite);
    if (WinModaliteGEP::AllerALaModaliteGEPDeCode(modalite))
      s.ModaliteGEP = WinModaliteGEP::Unite().NumeroCourant();
  }
  // An unknown teacher does not reject the service: it is read with ProfesseurGEP at 0 and no
  // agent number.
  if (WinProfesseurGEP::AllerAuProfesseurGEPDeNumeroIndividu(etablissement, G::Texte(f, "NUMIND"))) {
    s.ProfesseurGEP = WinProfesseurGEP::Unite().NumeroCourant();
    if (avecAgent && WinPreference::InfosBaseCourante().FormatGEP < 4) s.NumeroAgent = G::Texte(f, "AINIGR");
  }
  // The type is read with blank removal switched off, because a leading space is what marks a
  // service without a target. The switch is global, so it is put back on both exits; left off, it
  // would change what later readers get from their columns.
  DBase::SupprimerBlancs = false;
  std::string brut;
  try {
    brut = G::Texte(f, "ELSTTY");
  } catch (...) {
    DBase::SupprimerBlancs = true;
    throw;
  }
  DBase::SupprimerBlancs = true;
  if (!brut.empty() && brut[0] != ' ') {
    // 'G' designates a group and any other letter a division. TypeGroupe must go along with
    // GroupeGEP, since it tells which of the two tables the number belongs to.
    s.TypeGroupe = brut[0] == 'G';
    const std::string cible = G::Texte(f, "ELSTCO");
    if (s.TypeGroupe ? G::ChercherGroupeGEP(cible) : G::ChercherDivisionGEP(cible))
      s.GroupeGEP = s.TypeGroupe ? GR::Unite().NumeroCourant() : D::Unite().NumeroCourant();
  }
  s.Etablissement = etablissement;
  // Only the subject is required: a service without teacher, modality or target is still returned
  // as read.
  return true;
}

// Zero and negative durations give 0 without going through the conversion.
std::int32_t DureePositive(const TFichierDBase& f, const char* colonne) {
  const double d = G::Nombre(f, colonne);
  return d > 0 ? G::DureeGEPVersDuree(d) : 0;
}

}  // namespace

void LireX_DIV(TFichierDBase& f) {
  const std::uint32_t etablissement = G::EtablissementImport();
  TDivisionGEP& d = *D::Unite().Tampon();
  D::InitialiserDivisionGEP(d);
  d.Etablissement = etablissement;
  d.Nom = G::CodeDivision(f);
  d.Effectif = Effectif(f, "DIVEFCO", "DIVEFDC", "DIVEFPR");
  if (DispositionReduite()) d.ANFF = G::Texte(f, "DIVANFF");
  // The main teacher is read only in formats below 4; elsewhere, or when the teacher is not
  // staged, the initialised value stays.
  if (WinPreference::InfosBaseCourante().FormatGEP < 4 &&
      WinProfesseurGEP::AllerAuProfesseurGEPDeNumeroIndividu(etablissement, G::Texte(f, "NUMIND")))
    D::Unite().Tampon()->ProfPrincipal = WinProfesseurGEP::Unite().NumeroCourant();
  // A copy is needed because the lookup after a refused insertion can replace the buffer's
  // content.
  const TDivisionGEP lue = *D::Unite().Tampon();
  if (D::InsererDivisionGEPCourante()) return;
  // The false asks for a whole division and not for a part, which LireX_GPD looks up with true.
  if (!D::AllerALaDivisionGEP(etablissement, false, lue.Nom.vue())) return;
  const std::uint32_t division = D::Unite().NumeroCourant();
  D::ModifierEffectifDivisionGEPCourante(lue.Effectif);
  D::ModifierANFFDivisionGEPCourante(lue.ANFF.str());
  D::ModifierProfPrincipalDivisionGEPCourante(lue.ProfPrincipal);
  // What the files read after give again replaces the division's links.
  if (G::FichierPresent(G::FichierStructure("DAF.DBF")))
    WinRelationDivisionMEFGEP::ParcourirMEFGEPDeLaDivision(
        division, &WinRelationDivisionMEFGEP::SupprimerRelationDivisionMEFGEPCouranteParAction);
  // The parts are deleted only when GPD.DBF is there for LireX_GPD to rebuild them; without that
  // file they would be lost.
  if (G::FichierPresent(G::FichierStructure("GPD.DBF")))
    GD::ParcourirPartiesDeDivisionGEP(division, [] {
      D::SupprimerDivisionGEPCourante(false);
      return false;
    });
}

void LireX_GRO(TFichierDBase& f) {
  const std::uint32_t etablissement = G::EtablissementImport();
  TGroupeGEP& g = *GR::Unite().Tampon();
  GR::InitialiserGroupeGEP(g);
  g.Etablissement = etablissement;
  std::string nom = G::Texte(f, "GROCOD");
  // Trailing spaces go, so "6A G1  " becomes "6A G1". For a blank name the search gives npos,
  // which plus 1 is 0, and the whole text is erased. LireX_GPD trims in the same way, so that both
  // files name the same group.
  nom.erase(nom.find_last_not_of(' ') + 1);
  g.Nom = nom;
  if (DispositionReduite()) {
    // A count of 0 leaves the initialised value in place.
    if (const std::int32_t n = G::NombreTronque(f, "GROEFF"); n != 0) g.Effectif = n;
    g.ANFF = G::Texte(f, "GROANFF");
  } else {
    g.Effectif = Effectif(f, "GROEFCO", "GROEFDC", "GROEFPR");
  }
  const TGroupeGEP lu = g;
  if (GR::InsererGroupeGEPCourant()) return;
  if (!GR::AllerAuGroupeGEP(etablissement, nom)) return;
  const std::uint32_t groupe = GR::Unite().NumeroCourant();
  GR::ModifierEffectifGroupeGEPCourant(lu.Effectif);
  GR::ModifierANFFGroupeGEPCourant(lu.ANFF.str());
  // The students' links are cleared only if F_EAG.DBF is present to give them again.
  if (G::FichierPresent("F_EAG.DBF"))
    WinRelationGroupeEleveGEP::ParcourirElevesGEPDeGroupeGEP(
        groupe, &WinRelationGroupeEleveGEP::SupprimerRelationCouranteParAction);
  if (G::FichierPresent(G::FichierStructure("GPD.DBF")))
    GD::ParcourirDivisionsGEPDeGroupeGEP(groupe, &GD::SupprimerRelationCouranteParAction);
}

void LireX_GPD(TFichierDBase& f) {
  const std::uint32_t etablissement = G::EtablissementImport();
  const std::int32_t effectif =
      DispositionReduite() ? G::NombreTronque(f, "DIVEFF") : Effectif(f, "GPDEFCO", "GPDEFDC", "GPDEFPR");
  std::string nomGroupe = G::Texte(f, "GROCOD");
  nomGroupe.erase(nomGroupe.find_last_not_of(' ') + 1);
  // A record naming a division that is not staged is left out, as every
  // record naming what is not staged: its part would take the name of
  // whichever division was current.
  if (!G::ChercherDivisionGEP(G::CodeDivision(f))) return;
  // The part is built in the same buffer that holds its parent, so the parent is copied and its
  // number noted beforehand.
  const TDivisionGEP parent = *D::Unite().Tampon();
  const std::uint32_t numeroParent = D::Unite().NumeroCourant();
  // A group that GRO.DBF did not give is created with its name alone.
  if (!G::ChercherGroupeGEP(nomGroupe) && !GR::CreerGroupeGEP(etablissement, nomGroupe)) return;
  const std::uint32_t groupe = GR::Unite().NumeroCourant();
  TDivisionGEP& partie = *D::Unite().Tampon();
  // The part starts as a copy of the whole division and inherits its establishment, ANFF and main
  // teacher; only the mark, the name and the head count are then changed.
  partie = parent;
  partie.Partie = true;
  // Division "6A" and group "ANG1" give the part "6A ANG1".
  partie.Nom = parent.Nom.str() + " " + nomGroupe;
  partie.Effectif = effectif;
  const std::string nomPartie = partie.Nom.str();
  // A refused insertion is taken as a part already staged, and that one is linked instead.
  if (!D::InsererDivisionGEPCourante() && !D::AllerALaDivisionGEP(parent.Etablissement, true, nomPartie))
    return;
  const std::uint32_t numeroPartie = D::Unite().NumeroCourant();
  // The first argument tells the kind of owner: false links the part to its division, true to its
  // group.
  GD::CreerRelationGroupeDivisionGEP(false, numeroParent, numeroPartie);
  // The group's counter goes up only when the link is really created, which keeps it in step with
  // the number of links.
  if (GD::CreerRelationGroupeDivisionGEP(true, groupe, numeroPartie))
    GR::IncrementerNbSousGroupeGroupeGEP(groupe);
}

void LireX_TIH(TFichierDBase& f) { WinMEFStat4GEP::CreerMEFStat4GEP(G::Texte(f, "MEFST4")); }

void LireX_MEF(TFichierDBase& f) {
  const std::uint8_t format = WinPreference::InfosBaseCourante().FormatGEP;
  // In these formats neither the matricule nor the short label is read, and both keep their
  // initialised values.
  const bool sansMatricule = format == 4 || format == 5 || format == 7;
  TMEFGEP& m = *MEF::Unite().Tampon();
  MEF::InitialiserMEFGEP(m);
  if (!sansMatricule) m.Matricule = G::Texte(f, "MEFCOD");
  m.Code = G::Texte(f, "MEFLCF");
  m.Code2 = G::Texte(f, "MEFLCM");
  if (!sansMatricule) m.Libelle = G::Texte(f, "MEFLCF_RAT");
  m.LibelleLong = G::Texte(f, "MEFLLF");
  const std::uint8_t operation = GEPStruc::OperationGEP;
  // The two student operations leave MEFSTAT4 unread.
  if (operation != GEPStruc::OperationNouveauxEleves && operation != GEPStruc::OperationEleves) {
    const std::string stat4 = G::Texte(f, "MEFSTAT4");
    // Only a code already staged is accepted, so LireX_TIH has to come before this reader.
    if (!stat4.empty() && WinMEFStat4GEP::NumeroMEFStat4GEPDeCode(stat4) != 0)
      MEF::Unite().Tampon()->CodeMEFStat4 = stat4;
  }
  const TMEFGEP lu = *MEF::Unite().Tampon();
  if (MEF::InsererMEFGEPCourant()) return;
  // A formation is identified by its two codes together, the same pair ChercherMEF uses.
  if (!MEF::AllerAuMEFGEPDeCode(lu.Code.vue(), lu.Code2.vue())) return;
  const std::uint32_t mef = MEF::Unite().NumeroCourant();
  MEF::ModifierMatriculeMEFGEPCourant(lu.Matricule.str());
  MEF::ModifierLibelleMEFGEPCourant(lu.Libelle.str());
  MEF::ModifierLibelleLongMEFGEPCourant(lu.LibelleLong.str());
  MEF::ModifierCodeMEFStat4MEFGEPCourant(lu.CodeMEFStat4.str());
  // The subjects are unlinked only when PRG.DBF can link them again.
  if (G::FichierPresent(G::FichierStructure("PRG.DBF")))
    MM::ParcourirMatieresGEPDeMEFGEP(mef, &MM::SupprimerRelationCouranteParAction);
}

void LireX_DAF(TFichierDBase& f) {
  if (!G::ChercherDivisionGEP(G::CodeDivision(f))) return;
  const std::uint32_t division = D::Unite().NumeroCourant();
  if (!ChercherMEF(f)) return;
  const std::uint32_t mef = MEF::Unite().NumeroCourant();
  WinRelationDivisionMEFGEP::CreerRelationDivisionMEFGEP(division, mef);
  // The preference here differs from that of the divisions: DAFEFPR comes first, then DAFEFCO,
  // then DAFEFDC.
  std::int32_t effectif = G::NombreTronque(f, "DAFEFPR");
  if (effectif == 0) effectif = G::NombreTronque(f, "DAFEFCO");
  if (effectif == 0) effectif = G::NombreTronque(f, "DAFEFDC");
  // A formation adds up the counts of its divisions: 24 from one and 27 from another give 51. It
  // is made current again first, as the creation of the link may have moved the table.
  if (effectif > 0 && MEF::AllerAuMEFGEP(mef))
    MEF::ModifierEffectifMEFGEPCourant(MEF::Unite().Tampon()->Effectif + effectif);
}

void LireX_PRG(TFichierDBase& f) {
  std::uint32_t matiere = 0, mef = 0;
  std::uint8_t modalite = 0;
  if (MatiereEtMEF(f, matiere, mef, modalite)) MM::CreerRelationMatiereMEFGEP(matiere, mef, modalite);
}

void LireF_PRG(TFichierDBase& f) {
  std::uint32_t matiere = 0, mef = 0;
  std::uint8_t modalite = 0;
  // The relation must exist with the same subject, formation and election modality as LireX_PRG
  // gave it; none is created here.
  if (!MatiereEtMEF(f, matiere, mef, modalite) || !MM::AllerALaRelationMatiereMEFGEP(matiere, mef, modalite))
    return;
  // A positive PRGHU settles the duration, and the minimum and maximum are then not read. Without
  // it each bound is taken on its own, and one that is not positive leaves the stored value.
  if (G::Nombre(f, "PRGHU") > 0) {
    MM::ModifierDureeServiceRelationMatiereMEFGEPCourante(DureePositive(f, "PRGHU"));
  } else {
    if (G::Nombre(f, "PRGHMN") > 0)
      MM::ModifierDureeMinimumRelationMatiereMEFGEPCourante(DureePositive(f, "PRGHMN"));
    if (G::Nombre(f, "PRGHMX") > 0)
      MM::ModifierDureeMaximumRelationMatiereMEFGEPCourante(DureePositive(f, "PRGHMX"));
  }
  if (G::Nombre(f, "PRGDB") > 0)
    MM::ModifierDureeDedoubleeRelationMatiereMEFGEPCourante(DureePositive(f, "PRGDB"));
}

void LireX_MEN(TFichierDBase& f) {
  TServiceGEP lu;
  if (!ServiceLu(f, lu, true)) return;
  const std::string matricule = G::Texte(f, "MENNUM");
  // The number is noted even for a service dropped just below for want of a group or division.
  G::NoterNumeroService(matricule);
  if (lu.GroupeGEP == 0) return;
  TServiceGEP& s = *S::Unite().Tampon();
  S::InitialiserServiceGEP(s);
  const std::uint32_t etablissement = lu.Etablissement;
  s.Matricule = matricule;
  s.MatiereGEP = lu.MatiereGEP;
  s.ModaliteDElection = lu.ModaliteDElection;
  s.ModaliteGEP = lu.ModaliteGEP;
  s.ProfesseurGEP = lu.ProfesseurGEP;
  s.NumeroAgent = lu.NumeroAgent;
  s.TypeGroupe = lu.TypeGroupe;
  s.GroupeGEP = lu.GroupeGEP;
  s.DureeEnseignementGroupe = DureePositive(f, "MENHEN");
  s.DureeEnseignee = DureePositive(f, "MENHAG");
  // Outside formats below 4 this duration keeps its initialised value.
  if (WinPreference::InfosBaseCourante().FormatGEP < 4) s.DureeCoursPlaces = DureePositive(f, "MENHCO");
  s.DureePonderee = DureePositive(f, "MENHPO");
  s.Etablissement = etablissement;
  // The result is not looked at: a refused service is simply not staged.
  S::InsererServiceGEPCourant();
}

void LireF_MEN(TFichierDBase& f) {
  const std::uint32_t etablissement = G::EtablissementImport();
  // The subject must be staged even when the matricule alone would identify the service.
  if (!WinMatiereGEP::AllerALaMatiereGEPDeCode(etablissement, G::Texte(f, "MATIMN"))) return;
  if (!S::AllerAuServiceGEPDeMatricule(etablissement, G::Texte(f, "MENNUM"))) {
    TServiceGEP cle;
    // Without a matching matricule the service is sought by its full key. The agent number is not
    // part of that key, so ServiceLu is told not to read it.
    if (!ServiceLu(f, cle, false) ||
        !S::AllerAuServiceGEPDeCle(etablissement, cle.ProfesseurGEP, cle.TypeGroupe, cle.GroupeGEP,
                                   cle.MatiereGEP, cle.ModaliteGEP, cle.ModaliteDElection))
      return;
  }
  const std::uint32_t service = S::Unite().NumeroCourant();
  const std::string nom = G::Texte(f, "DISCCO").substr(0, 5);
  if (nom.empty()) return;
  // A successful creation means the discipline was unknown; noting it stops LireF_TDI from
  // creating disciplines of its own. A refused creation falls back on the existing one.
  if (WinDisciplineGEP::CreerDisciplineGEP(nom))
    G::NoterDisciplinesDesServices();
  else if (!WinDisciplineGEP::AllerALaDisciplineGEPDeNom(nom))
    return;
  const std::uint32_t discipline = WinDisciplineGEP::Unite().NumeroCourant();
  // The service found earlier is made current again, as the modification applies to the current
  // record.
  if (!S::AllerAuServiceGEP(service)) return;
  S::ModifierDisciplineGEPServiceGEPCourant(discipline);
  const std::uint32_t professeur = S::Unite().Tampon()->ProfesseurGEP;
  // A teacher takes the discipline of the first service that gives one; the test on 0 keeps later
  // services from replacing it.
  if (professeur != 0 && WinProfesseurGEP::AllerAuProfesseurGEP(professeur) &&
      WinProfesseurGEP::Unite().Tampon()->DisciplineGEP == 0)
    WinProfesseurGEP::ModifierDisciplineGEPProfesseurGEPCourant(discipline);
}

}  // namespace zem::LecteursGEPStructure
