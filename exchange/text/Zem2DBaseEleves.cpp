// The files of the formations, the planned services, the students with
// their guardians, groups and subjects, and the distributed teaching
// services. Guardians, their links to students and cities are referred to by
// their Idents; everything else by positions. The guardians' file holds
// their passwords as stored: it is readable by the user alone, and the
// coded values go byte for byte.

#include <algorithm>
#include <memory>

#include "exchange/text/Zem2DBase.h"
#include "model/courses/WinCours.h"
#include "model/forecast/WinRelationCoursServicePrevisionnel.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPonderation.h"
#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/services/WinRelationServiceRepartCours.h"

namespace zem::Zem2DBase {
namespace {

using F = TFichierDBase;

constexpr std::uint8_t GenreProfesseur = 0, GenreGroupe = 1, GenreClasse = 2;
// The most group columns a student's file can name (8 digits after "IG"
// in 10 characters).
constexpr std::uint32_t MaxColonnesGroupes = 99999999;
constexpr std::uint32_t MinColonnesGroupes = 20;

std::uint32_t ColonnesGroupes = MinColonnesGroupes;

bool EleveDuRun(std::uint32_t eleve) {
  return WinRelationRessourceEleve::EleveDeLEtablissement(eleve, EtablissementDuRun(), true);
}

std::uint32_t PositionService(std::uint32_t numero) {
  return PositionDans(WinServiceRepartition::Unite, numero, 7);
}

std::uint32_t PositionServicePrevu(std::uint32_t numero) {
  return PositionDans(WinServicePrevisionnel::Unite, numero, 4);
}

void LigneServicePrevu(const TServicePrevisionnel& r, std::uint32_t rang, std::uint32_t numero, F& f) {
  Nombre(f, "IDENT", rang);
  Nombre(f, "PERE", r.EstPere ? 1 : 0);
  Nombre(f, "DESACTIVE", r.Desactive ? 1 : 0);
  Nombre(f, "NBFILS", r.NombreDeFils);
  Nombre(f, "IDENTPERE", PositionServicePrevu(r.NumeroServicePere));
  Nombre(f, "NBGROUPES", r.NombreDeGroupes);
  Nombre(f, "DISCIPLINE", PositionDans(WinDiscipline::Unite, r.Discipline));
  Nombre(f, "CLASSE", RangRessource(GenreClasse, r.Classe));
  // The formation of the service's last subject-formation relation; 0 for
  // a service that has none.
  std::uint32_t mef = 0;
  WinRelationServiceMatiereMEF::ParcourirRelationsEtMEFDuService(numero, [&mef] {
    mef = WinMEF::Unite().NumeroCourant();
    return false;
  });
  Nombre(f, "MEF", PositionDans(WinMEF::Unite, mef));
  Nombre(f, "MATIERE", PositionDans(WinMatiere::Unite, r.Matiere));
  Nombre(f, "MODALITE", PositionDans(WinModalite::Unite, r.Modalite));
  Nombre(f, "EFFECTIF", r.Effectif);
  Nombre(f, "DUREESERV",
         std::int64_t{r.DureeClasse} + std::int64_t{r.DureeDedoublee} + std::int64_t{r.DureeReduite});
  Nombre(f, "DUREEDED", r.DureeDedoublee);
  Nombre(f, "PONDERAT", PositionDans(WinPonderation::Unite, r.Ponderation));
  Texte(f, "MODELECT", TexteEnumeration(TEnumeration::ModaliteElection, r.ModaliteDElection));
}

void LigneResponsable(const TResponsable& r, std::uint32_t, F& f) {
  Nombre(f, "IDENT", r.Ident);
  Nombre(f, "ICIVILIT", PositionDans(WinCivilite::Unite, r.Civilite));
  Texte(f, "NOM", r.Nom.vue());
  Texte(f, "PRENOMS", r.Prenoms.vue());
  Texte(f, "ADRESSE1", r.Adresse1.vue());
  Texte(f, "ADRESSE2", r.Adresse2.vue());
  Texte(f, "CODEPOST", r.CodePostal.vue());
  Nombre(f, "IVILLE", WinVille::IdentVille(r.Ville));
  Texte(f, "EMAIL", r.EMail.vue());
  Nombre(f, "SEULRESP", r.SeulResponsable ? 1 : 0);
  Nombre(f, "DESTBULL", r.DestinataireBulletin ? 1 : 0);
  Octets(f, "MOTPASSE", r.MotDePasse.vue());
  Texte(f, "TELEPHON", r.Telephone.vue());
  Texte(f, "PORTABLE", r.TelephonePortable.vue());
  Texte(f, "TELBUR", r.AutreTelephone.vue());
  Nombre(f, "SMS", r.AvecSMS ? 1 : 0);
  Nombre(f, "ISITUAT", r.NumeroSituation);
  Nombre(f, "ICATSOC", r.NumeroCategorieSociale);
}

void LigneEleve(const TEleve& r, std::uint32_t rang, std::uint32_t numero, F& f) {
  Nombre(f, "IDENT", rang);
  Texte(f, "NOM", r.Nom.vue());
  Texte(f, "PRENOM", r.Prenom.vue());
  Texte(f, "NNA", r.NumeroNational.vue());
  Date(f, "DATEN", r.Date);
  if (const TLieu* l = r.Lieu ? WinLieu::Unite().Vue().Si(r.Lieu) : nullptr) Texte(f, "LIEUN", l->Libelle.vue());
  // The country's name, not its nationality.
  if (const TPays* p = r.Pays ? WinPays::Unite().Vue().Si(r.Pays) : nullptr) Texte(f, "NAT", p->Nom.vue());
  Nombre(f, "SEXE", r.Sexe);
  Nombre(f, "IMEF", PositionDans(WinMEF::Unite, r.MEF));
  Nombre(f, "RED", r.Redoublant ? 1 : 0);
  Texte(f, "DIV", r.NomDivisionGEP.vue());
  Nombre(f, "NGEP", 0);
  Nombre(f, "NETAB", WinEleve::NumeroDansEtablissementEntier(r.NumeroDansEtablissement.vue()));
  Texte(f, "MAIL", r.Email.vue());
  if (const std::uint32_t classe = WinRelationRessourceEleve::ClasseDeLEleve(numero))
    Nombre(f, "ICLASSE", RangRessource(GenreClasse, classe));
  const std::vector<std::uint32_t> groupes = WinRelationRessourceEleve::GroupesDeLEleve(numero);
  const std::size_t n = std::min<std::size_t>(groupes.size(), ColonnesGroupes);
  std::string colonne;
  for (std::size_t k = 0; k < n; ++k)
    if (const std::uint32_t rangGroupe = RangRessource(GenreGroupe, groupes[k])) {
      colonne = "IG" + std::to_string(k + 1);
      Nombre(f, colonne, rangGroupe);
    }
  Nombre(f, "IREGIME", PositionDans(WinRegime::Unite, r.Regime));
  Nombre(f, "IREGSORT", PositionDans(WinRegimeSortie::Unite, r.RegimeSortie));
  Texte(f, "TELEPHON", r.Telephone.vue());
  Nombre(f, "SMS", r.AvecSMS ? 1 : 0);
}

// The students' columns: IG1 to IGn after ICLASSE, n the most groups a
// student has, at least 20.
std::vector<TColonneTamrel> ColonnesEleves() {
  const std::uint32_t n = WinRelationRessourceEleve::NombreMaxDeGroupesParEleve();
  ColonnesGroupes = std::clamp(n, MinColonnesGroupes, MaxColonnesGroupes);
  std::vector<TColonneTamrel> v = {{"IDENT", 'N', 6}, {"NOM", 'C', 25},  {"PRENOM", 'C', 25}, {"NNA", 'C', 16},
                                   {"DATEN", 'D', 8}, {"LIEUN", 'C', 30}, {"NAT", 'C', 30},    {"SEXE", 'N', 1},
                                   {"IMEF", 'N', 6},  {"RED", 'N', 1},    {"DIV", 'C', 6},     {"NGEP", 'N', 6},
                                   {"NETAB", 'N', 6}, {"MAIL", 'C', 60},  {"ICLASSE", 'N', 6}};
  for (std::uint32_t k = 1; k <= ColonnesGroupes; ++k) v.push_back({"IG" + std::to_string(k), 'N', 6});
  v.insert(v.end(), {{"IREGIME", 'N', 6}, {"IREGSORT", 'N', 6}, {"TELEPHON", 'C', 20}, {"SMS", 'N', 1}});
  return v;
}

std::vector<TFichierTamrel> ConstruireEleves() {
  std::vector<TFichierTamrel> v;
  v.push_back(FichierDeTable<TMEF>(
      "ZEM_MEF.DBF",
      {{"IDENT", 'N', 6}, {"NUMERO", 'C', 11}, {"CODE", 'C', 6}, {"CODE2", 'C', 5}, {"LIBELLEC", 'C', 6},
       {"LIBELLEL", 'C', 40}, {"NIVEAU", 'N', 6}},
      WinMEF::Unite, 3, [](const TMEF& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Texte(f, "NUMERO", r.Matricule.vue());
        Texte(f, "CODE", r.Code.vue());
        Texte(f, "CODE2", r.Code2.vue());
        Texte(f, "LIBELLEC", r.Libelle.vue());
        Texte(f, "LIBELLEL", r.LibelleLong.vue());
        Nombre(f, "NIVEAU", PositionDans(WinNiveau::Unite, r.Niveau));
      }));
  v.push_back(FichierDeTable<TRelationClasseMEF>(
      "ZEM_RELATIONCLASSEMEF.DBF", {{"IDENT", 'N', 6}, {"CLASSE", 'N', 6}, {"MEF", 'N', 6}},
      WinRelationClasseMEF::Unite, 3,
      [](const TRelationClasseMEF& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "CLASSE", RangRessource(GenreClasse, r.Classe));
        Nombre(f, "MEF", PositionDans(WinMEF::Unite, r.MEF));
      },
      [](const TRelationClasseMEF& r, std::uint32_t) {
        const TClasse* c = r.Classe ? WinClasse::Unite().Vue().Si(r.Classe) : nullptr;
        return c && c->Etablissement == EtablissementDuRun();
      }));
  v.push_back(FichierDeTable<TRelationMatiereMEF>(
      "ZEM_RELATIONMATIEREMEF.DBF",
      {{"IDENT", 'N', 6}, {"MATIERE", 'N', 6}, {"MEF", 'N', 6}, {"DUREEMIN", 'N', 10}, {"DUREEMAX", 'N', 10},
       {"DURDEDOUB", 'N', 10}, {"DURCLASET", 'N', 6}, {"DURDEDET", 'N', 6}, {"MODELECT", 'C', 2},
       {"DESACTIVE", 'N', 1}},
      WinRelationMatiereMEF::Unite, 3, [](const TRelationMatiereMEF& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "MATIERE", PositionDans(WinMatiere::Unite, r.Matiere));
        Nombre(f, "MEF", PositionDans(WinMEF::Unite, r.MEF));
        Nombre(f, "DUREEMIN", r.DureeMinimum);
        Nombre(f, "DUREEMAX", r.DureeMaximum);
        Nombre(f, "DURDEDOUB", r.DureeDedoublee);
        Nombre(f, "DURCLASET", r.DureeClasseEtablissement);
        Nombre(f, "DURDEDET", r.DureeDedoubleeEtablissement);
        Texte(f, "MODELECT", TexteEnumeration(TEnumeration::ModaliteElection, r.ModaliteDElection));
        Nombre(f, "DESACTIVE", r.Desactivee ? 1 : 0);
      }));
  v.push_back(FichierDeTable<TServicePrevisionnel>(
      "ZEM_SERVICEPREV.DBF",
      {{"IDENT", 'N', 6}, {"PERE", 'N', 1}, {"DESACTIVE", 'N', 1}, {"NBFILS", 'N', 5}, {"IDENTPERE", 'N', 5},
       {"NBGROUPES", 'N', 5}, {"DISCIPLINE", 'N', 6}, {"CLASSE", 'N', 6}, {"MEF", 'N', 6}, {"MATIERE", 'N', 6},
       {"MODALITE", 'N', 5}, {"EFFECTIF", 'N', 5}, {"DUREESERV", 'N', 10}, {"DUREEDED", 'N', 10},
       {"PONDERAT", 'N', 5}, {"MODELECT", 'C', 2}},
      WinServicePrevisionnel::Unite, 4, LigneServicePrevu));
  v.push_back(FichierDeTable<TResponsablesEleve>(
      "ZEM_RESPONSABLESELEVE.DBF",
      {{"IDENT", 'N', 6}, {"NEREGEP", 'N', 10}, {"NBENFCH", 'N', 10}, {"NBENF2D", 'N', 10}, {"NBENFET", 'N', 10},
       {"R1CONVOC", 'N', 1}, {"IRESP1", 'N', 6}, {"R2CONVOC", 'N', 1}, {"IRESP2", 'N', 6}, {"IELEVE", 'N', 6},
       {"RENCSEP", 'N', 1}},
      WinResponsablesEleve::Unite, 3,
      [](const TResponsablesEleve& r, std::uint32_t, F& f) {
        Nombre(f, "IDENT", r.Ident);
        Nombre(f, "NEREGEP", r.NumeroEREGEP);
        Nombre(f, "NBENFCH", r.NbEnfantsACharge);
        Nombre(f, "NBENF2D", r.NbEnfantsSecondDegre);
        Nombre(f, "NBENFET", r.NbEnfantsEtablissement);
        Nombre(f, "R1CONVOC", r.Responsable1Convoque ? 1 : 0);
        Nombre(f, "IRESP1", WinResponsable::IdentResponsable(r.Responsable1));
        Nombre(f, "R2CONVOC", r.Responsable2Convoque ? 1 : 0);
        Nombre(f, "IRESP2", WinResponsable::IdentResponsable(r.Responsable2));
        Nombre(f, "IELEVE", PositionDans(WinEleve::Unite, r.Eleve));
        Nombre(f, "RENCSEP", r.RencontresSeparees ? 1 : 0);
      },
      [](const TResponsablesEleve& r, std::uint32_t) { return EleveDuRun(r.Eleve); }));
  TFichierTamrel responsables = FichierDeTable<TResponsable>(
      "ZEM_RESPONSABLE.DBF",
      {{"IDENT", 'N', 6}, {"ICIVILIT", 'N', 6}, {"NOM", 'C', 20}, {"PRENOMS", 'C', 25}, {"ADRESSE1", 'C', 25},
       {"ADRESSE2", 'C', 25}, {"CODEPOST", 'C', 5}, {"IVILLE", 'N', 6}, {"EMAIL", 'C', 50}, {"SEULRESP", 'N', 1},
       {"DESTBULL", 'N', 1}, {"MOTPASSE", 'C', 16}, {"TELEPHON", 'C', 20}, {"PORTABLE", 'C', 20},
       {"TELBUR", 'C', 20}, {"SMS", 'N', 1}, {"ISITUAT", 'N', 6}, {"ICATSOC", 'N', 6}},
      WinResponsable::Unite, 3, LigneResponsable);
  responsables.Prive = true;
  v.push_back(std::move(responsables));
  TFichierTamrel eleves = FichierDeTable<TEleve>(
      "ZEM_ELEVE.DBF", {}, WinEleve::Unite, 3, LigneEleve,
      [](const TEleve&, std::uint32_t n) { return EleveDuRun(n); });
  eleves.ColonnesDuRun = ColonnesEleves;
  v.push_back(std::move(eleves));
  v.push_back(FichierDeTable<TRelationMatiereEleve>(
      "ZEM_MATIEREELEVE.DBF", {{"IMAT", 'N', 6}, {"IELE", 'N', 6}, {"ORDRE", 'N', 6}},
      WinRelationMatiereEleve::Unite, 3,
      [](const TRelationMatiereEleve& r, std::uint32_t, F& f) {
        Nombre(f, "IMAT", PositionDans(WinMatiere::Unite, r.Matiere));
        Nombre(f, "IELE", PositionDans(WinEleve::Unite, r.Eleve));
        Nombre(f, "ORDRE", r.Ordre);
      },
      [](const TRelationMatiereEleve& r, std::uint32_t) { return EleveDuRun(r.Eleve); }));
  v.push_back(FichierDeTable<TServiceRepartition>(
      "ZEM_SERVICEREPART.DBF",
      {{"IDENT", 'N', 6}, {"PERE", 'N', 1}, {"PROFDISC", 'N', 1}, {"NBFILS", 'N', 5}, {"IDENTPERE", 'N', 6},
       {"DISCIPLINE", 'N', 6}, {"PROFESSEUR", 'N', 6}, {"PROFINIT", 'N', 6}, {"INDPROFINI", 'N', 5},
       {"MATIERE", 'N', 6}, {"DUREESERV", 'N', 5}, {"ETATSERV", 'C', 14}, {"RATTACHE", 'N', 1}},
      WinServiceRepartition::Unite, 7, [](const TServiceRepartition& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "PERE", r.EstPere ? 1 : 0);
        Nombre(f, "PROFDISC", r.ProfDeLaDiscipline ? 1 : 0);
        Nombre(f, "NBFILS", r.NombreDeFils);
        Nombre(f, "IDENTPERE", PositionService(r.ServicePere));
        Nombre(f, "DISCIPLINE", PositionDans(WinDiscipline::Unite, r.Discipline));
        Nombre(f, "PROFESSEUR", RangRessource(GenreProfesseur, r.Professeur));
        Nombre(f, "PROFINIT", RangRessource(GenreProfesseur, r.ProfInitial));
        Nombre(f, "INDPROFINI", r.IndiceProfInitial);
        Nombre(f, "MATIERE", PositionDans(WinMatiere::Unite, r.Matiere));
        Nombre(f, "DUREESERV", r.DureeService);
        Texte(f, "ETATSERV", TexteEnumeration(TEnumeration::EtatService, r.EtatService));
        Nombre(f, "RATTACHE", r.EstRattache ? 1 : 0);
      }));
  v.push_back(FichierDeTable<TRelationServiceRepartCours>(
      "ZEM_RELATIONSERVICEREPARTCOURS.DBF",
      {{"IDENT", 'N', 6}, {"SERVICE", 'N', 6}, {"COURS", 'N', 6}, {"DUREE", 'N', 10}, {"PROFESSEUR", 'N', 6},
       {"INDICEPROF", 'N', 5}},
      WinRelationServiceRepartCours::Unite, 3, [](const TRelationServiceRepartCours& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "SERVICE", PositionService(r.ServiceRepart));
        Nombre(f, "COURS", PositionCours(r.Cours));
        Nombre(f, "DUREE", r.DureeCours);
        Nombre(f, "PROFESSEUR", RangRessource(GenreProfesseur, r.Professeur));
        Nombre(f, "INDICEPROF", r.IndiceProfDuCours);
      }));
  v.push_back(FichierDeTable<TRelationServiceRepartClasse>(
      "ZEM_RELATIONSERVICEREPARTCLASSE.DBF", {{"IDENT", 'N', 6}, {"SERVICE", 'N', 6}, {"CLASSE", 'N', 6}},
      WinRelationServiceRepartClasse::Unite, 3,
      [](const TRelationServiceRepartClasse& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "SERVICE", PositionService(r.ServiceRepart));
        Nombre(f, "CLASSE", RangRessource(GenreClasse, r.Classe));
      }));
  v.push_back(FichierDeTable<TRelationCoursServicePrevisionnel>(
      "ZEM_RELATIONCOURSSERVICEPREV.DBF",
      {{"IDENT", 'N', 6}, {"COURS", 'N', 6}, {"SERVPREV", 'N', 6}, {"LIENIMPOSS", 'N', 1}},
      WinRelationCoursServicePrevisionnel::Unite, 1,
      [](const TRelationCoursServicePrevisionnel& r, std::uint32_t rang, F& f) {
        Nombre(f, "IDENT", rang);
        Nombre(f, "COURS", PositionCours(r.Cours));
        Nombre(f, "SERVPREV", PositionServicePrevu(r.ServicePrevisionnel));
        Nombre(f, "LIENIMPOSS", r.LienImpossible ? 1 : 0);
      }));
  return v;
}

}  // namespace

const std::vector<TFichierTamrel>& FichiersEleves() {
  static const std::vector<TFichierTamrel> fichiers = ConstruireEleves();
  return fichiers;
}

}  // namespace zem::Zem2DBase
