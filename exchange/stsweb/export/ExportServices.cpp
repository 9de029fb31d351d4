/*
 * Builds the rows of services, with their teachers and timetable slots, from the courses of the
 * base. PreparerExport walks the courses, and for each one ExporterCours or
 * ExporterCoursCoEnseignement finds or creates the service and adds the course's minutes to it.
 * The teacher rows go to table 22 and the slots to table 29. Most methods work on the current
 * course of WinCours rather than on a parameter, so that position must not move while a course is
 * handled. The correspondences read through NumeroAssocie must be filled beforehand. ChampHeure
 * holds minutes while courses are added and becomes decimal hours in CompleterExport, which
 * therefore comes last.
 */
#include "exchange/stsweb/export/ExportServices.h"

#include <cmath>
#include <set>

#include "exchange/objectmodel/ConversionImportExport.h"
#include "exchange/stsweb/ArticleCours.h"
#include "exchange/stsweb/ArticleEnseignant.h"
#include "exchange/stsweb/ArticleHoraire.h"
#include "exchange/stsweb/ArticleIndividu.h"
#include "exchange/stsweb/export/ExportSTSWeb.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinPonderation.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem {

namespace {

namespace RCR = WinRelationCoursRessource;
using A = TArticleService;

const Traduction::TTexte TextesExportServices[] = {
    {"ExportServicesServiceImpossible",
     "Impossible de créer ou de trouver un service à partir du cours n°%d"},
    {"ExportServicesConversion", "Erreur lors de la conversion en minutes de la durée d'un service"},
};

// The weeks over which durations are spread, 1 to 52; a group linked to a course only outside them
// is not taken as its structure.
const TypeDomaineHebdomadaire AnneeDesServices = TypeDomaineHebdomadaire::Intervalle(1, 52);

// Used as a divisor, so a preference of 0 or less is replaced by 1. With 4 places per hour, a
// course of 6 places lasts 6 * 60 / 4 = 90 minutes; the integer division drops fractions of a
// minute.
std::int32_t PlacesParHeure() {
  const std::int32_t p = WinPreference::InfosBaseCourante().PlacesParHeure;
  return p > 0 ? p : 1;
}

// The minutes of a course of that many places, pro rata of its weeks.
std::int32_t AuProrata(const TCours& c, const TypeDomaineHebdomadaire& semaines,
                       std::int32_t minutes) {
  // The weeks are passed apart from the course because they may be those of one teacher's link
  // (DomaineRelation), not those of the whole course.
  WinRelationAlternancePeriodeCalendrier::TCoursAuProrata prorata;
  prorata.Numerateur = WinAlternance::Unite().Valeur(c.Alternance, &TAlternance::Numerateur);
  prorata.DomainePotentiel = c.DomainePotentiel;
  prorata.Semaines = semaines;
  prorata.Calendrier = c.Calendrier;
  prorata.ToutesLesSemaines = c.Periode == WinFrequence::SemaineAB;
  return WinRelationAlternancePeriodeCalendrier::DureeAuProrataDesSemaines(
      minutes, AnneeDesServices, AnneeDesServices, prorata);
}

// The number shown is that of the current course, so this must be called before the position
// moves. The status is a warning, which PreparerExport writes to the journal before going on.
PErreurStatut ServiceImpossible() {
  return std::make_unique<TErreurStatut>(
      Traduction::TraduireFormat("ExportServicesServiceImpossible",
                                 static_cast<std::int64_t>(WinCours::Unite().NumeroCourant())),
      TErreurStatut::StatutAvertissement | TErreurStatut::StatutARapporter);
}

// The subject of the course's teachers when they all carry the same one of
// their own, else the course's.
bool MatierePropre(std::uint32_t matiere) {
  // A link may hold 0 or the table's default subject; both mean that the teacher has no subject of
  // his own.
  return matiere != 0 && matiere != UniteTable::NumeroParDefautDe("MATIERE");
}

// Teachers without a subject of their own are left out of the comparison: subjects {12, none} give
// 12, while {12, 15} give two entries and fall back on the course's subject.
std::uint32_t MatiereDuCours(const TCours& c) {
  std::set<std::uint32_t> matieres;
  for (const std::uint32_t l : RCR::RelationsDuCours(WinCours::Unite().NumeroCourant(), RCR::Professeur)) {
    const std::uint32_t m = RCR::Unite().Vue()[l].Matiere;
    if (MatierePropre(m)) matieres.insert(m);
  }
  return matieres.size() == 1 ? *matieres.begin() : c.Matiere;
}

}  // namespace

// The rate is set even when the result is false, and the callers here use only the rate. No
// weighting or the default one gives 1.0, and so does a number that no longer exists. The stored
// value is in thousandths, so 1500 gives 1.5.
bool TTableExportService::TauxDePonderation(std::uint32_t ponderation, double& taux) {
  taux = 1.0;
  if (ponderation == 0 || ponderation == WinPonderation::NumeroPonderationParDefaut()) return true;
  if (!WinPonderation::ExistePonderation(ponderation)) return false;
  const TPonderation p = WinPonderation::Unite().Vue()[ponderation];
  taux = p.Valeur / 1000.0;
  return p.DepuisSTSWEB;
}

// Spreads the duration over the course's own weeks; this is the count used when no teacher's link
// can give the weeks.
std::int32_t TTableExportService::DureeCoursEnMinutes() {
  const TCours& c = *WinCours::Unite().Tampon();
  return AuProrata(c, c.DomainePotentiel, c.Duree * 60 / PlacesParHeure());
}

PErreurStatut TTableExportService::PreparerExport(TImportExport& ie) {
  // The walk moves the current course, so the caller's position is noted here and restored at the
  // end; 0 means there was none to restore.
  const std::uint32_t position = WinCours::Unite().NumeroCourant();
  WinCours::ParcourirCours(0, [&] {
    ie.Progresser();
    const TCours& c = *WinCours::Unite().Tampon();
    // A course split into children is skipped because its children are walked too, and counting
    // both would double the hours.
    if (c.Parente == WinCours::CoursPereDeFils || c.StatutCours != 0 ||
        !WinCours::CoursCourantDeLEtablissementCourant(ie.MultiEtablissement))
      return false;
    // One course that cannot be exported never stops the others.
    if (PErreurStatut s = ExporterCours(ie)) ie.JournaliserStatut(s.get());
    return false;
  });
  if (position != 0) WinCours::AllerAuCours(position);
  return nullptr;
}

// Null also covers a course left out on purpose. A weighting of 0 is tested before any row is
// written, so an ignored course leaves nothing behind in the tables; a weighting that merely does
// not come from STS-Web (probleme 2) goes on to the tests below.
PErreurStatut TTableExportService::ExporterCours(TImportExport& ie) {
  if (ie.IgnorerCoursNonConformes && ExportSTSWeb::CoursNonConformeMEF(ie)) return nullptr;
  int probleme = 0;
  ExportSTSWeb::VerifierPonderationCours(ie, probleme);
  if (probleme == 1) {
    ++ie.NombreCoursIgnores;
    return nullptr;
  }
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  const bool plusieurs = RCR::RelationsDuCours(cours, RCR::Professeur).size() > 1;
  bool matieresParProfesseur = false;
  const bool coEnseignement =
      plusieurs && ExportSTSWeb::CoursMultiProfesseursExportable(ie, true, matieresParProfesseur);
  // When each teacher has his own subject, one service cannot hold the course, so each subject
  // gets its own.
  if (coEnseignement && matieresParProfesseur) return ExporterCoursCoEnseignement(ie);
  // Mode 8 takes every course that reaches this point. In the other modes a co-teaching course
  // needs a weighting without problem, and any other course, including one of several teachers
  // that cannot go as co-teaching, must have nothing to report.
  if (!(ie.Mode == 8 || (coEnseignement && probleme == 0) ||
        (!coEnseignement && ExportSTSWeb::EtatExportCours(ie, false) == 0)))
    return nullptr;
  const TCours c = *WinCours::Unite().Tampon();
  std::uint32_t ligneMatiere = 0, ligneMode = 0, structure = 0;
  bool estGroupe = false;
  // These three row numbers, with the group flag, identify the service. If one has no
  // correspondence the course is left out without a status.
  if (!ie.NumeroAssocie(10, MatiereDuCours(c), ligneMatiere) ||
      !ie.NumeroAssocie(8, c.Modalite, ligneMode) || !StructureDuCours(ie, structure, estGroupe))
    return nullptr;
  const std::uint32_t service =
      TrouverOuCreerService(structure, estGroupe, coEnseignement, ligneMode, ligneMatiere);
  if (service == AucuneLigne) return ServiceImpossible();
  std::int32_t minutes = 0;
  if (PErreurStatut s = ExporterEnseignants(ie, service, minutes)) return s;
  AjouterMinutes(service, minutes);
  return nullptr;
}

// Each teacher's minutes go to the service of his own subject: a course of 60 minutes shared by a
// teacher of subject 12 and one of subject 15 gives two services of the same structure, each
// credited with that teacher's share. A teacher without correspondence is passed over and the
// others still go through.
PErreurStatut TTableExportService::ExporterCoursCoEnseignement(TImportExport& ie) {
  const TCours c = *WinCours::Unite().Tampon();
  std::uint32_t structure = 0, ligneMode = 0;
  bool estGroupe = false;
  if (!StructureDuCours(ie, structure, estGroupe) || !ie.NumeroAssocie(8, c.Modalite, ligneMode))
    return nullptr;
  const std::int32_t minutesCours = c.Duree * 60 / PlacesParHeure();
  for (const std::uint32_t l : RCR::RelationsDuCours(WinCours::Unite().NumeroCourant(), RCR::Professeur)) {
    const TRelationCoursRessource r = RCR::Unite().Vue()[l];
    std::uint32_t ligneMatiere = 0, individu = 0;
    if (!ie.NumeroAssocie(10, MatierePropre(r.Matiere) ? r.Matiere : c.Matiere, ligneMatiere) ||
        !ie.NumeroAssocie(13, r.Ressource, individu))
      continue;
    const std::uint32_t service =
        TrouverOuCreerService(structure, estGroupe, true, ligneMode, ligneMatiere);
    if (service == AucuneLigne) return ServiceImpossible();
    double taux = 1;
    // The weighting of the teacher's link comes before that of the course, which serves only when
    // the link has none.
    TauxDePonderation(r.Ponderation != 0 ? r.Ponderation : c.Ponderation, taux);
    const std::int32_t auProrata = AuProrata(c, r.DomaineRelation, minutesCours);
    PErreurStatut s = ExporterEnseignant(ie, service, individu, auProrata, minutesCours, taux);
    // An error ends the course. A warning is only journaled, and that teacher's minutes are then
    // not added to the service.
    if (TErreurStatut::EstErreur(s.get())) return s;
    if (s) {
      ie.JournaliserStatut(s.get());
      continue;
    }
    AjouterMinutes(service, auProrata);
  }
  return nullptr;
}

// Groups come before classes: the first group linked during the year's weeks decides, and
// otherwise the first class. The number returned is a row of table 16 for a group and of table 15
// for a class, so it means nothing without estGroupe. False when the course has neither, or when
// the one chosen has no correspondence.
bool TTableExportService::StructureDuCours(TImportExport& ie, std::uint32_t& structure,
                                           bool& estGroupe) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  for (const std::uint32_t l : RCR::RelationsDuCours(cours, RCR::Groupe)) {
    const TRelationCoursRessource r = RCR::Unite().Vue()[l];
    if ((r.DomaineRelation * AnneeDesServices).Vide()) continue;
    estGroupe = true;
    return ie.NumeroAssocie(16, r.Ressource, structure);
  }
  for (const std::uint32_t l : RCR::RelationsDuCours(cours, RCR::Classe)) {
    estGroupe = false;
    return ie.NumeroAssocie(15, RCR::Unite().Vue()[l].Ressource, structure);
  }
  return false;
}

std::uint32_t TTableExportService::TrouverOuCreerService(std::uint32_t structure, bool estGroupe,
                                                         bool coEnseignement,
                                                         std::uint32_t modCours,
                                                         std::uint32_t matiere) {
  // A temporary row that belongs to no table serves as the search key; it must be released once
  // the search is done.
  TArticle* cle = ClasseArticle->ArticleTransitoire(nullptr, AucuneLigne);
  cle->EcrireBooleen(A::ChampEstGroupe, estGroupe);
  cle->EcrireCardinal(A::ChampNumeroStructure, structure);
  cle->EcrireCardinal(A::ChampNumeroMatiere, matiere);
  cle->EcrireCardinal(A::ChampNumeroModCours, modCours);
  int trouve = 2;
  const std::uint32_t rang = Chercher(*cle, ClasseTArticleService.NumeroIndex, trouve);
  cle->Liberer();
  if (trouve == 0) {
    const std::uint32_t numero = NumeroAuRang(rang, ClasseTArticleService.NumeroIndex);
    TArticle* a = Article(numero);
    // Co-teaching is not part of the key, so courses with and without it share a service. The flag
    // is only ever raised: one co-teaching course is enough to set it, and a later ordinary course
    // does not clear it.
    if (a && coEnseignement && !a->LireBooleen(A::ChampCoEnseignement)) {
      TArticle* copie = ClasseArticle->ArticleTransitoire(this, numero);
      copie->EcrireBooleen(A::ChampCoEnseignement, true);
      ModifierLigne(numero, *copie);
      copie->Liberer();
    }
    return numero;
  }
  // The detail of a failed insertion is dropped here; callers recognise the failure by AucuneLigne
  // and return ServiceImpossible instead.
  PErreurStatut statut;
  return AjouterLigne(
      [&](TArticle& s) {
        s.EcrireBooleen(A::ChampEstGroupe, estGroupe);
        s.EcrireCardinal(A::ChampNumeroStructure, structure);
        s.EcrireCardinal(A::ChampNumeroMatiere, matiere);
        s.EcrireCardinal(A::ChampNumeroModCours, modCours);
        s.EcrireBooleen(A::ChampCoEnseignement, coEnseignement);
        s.EcrireReel(A::ChampHeure, 0);
      },
      statut);
}

// The amount is in minutes although the field ends up in hours, so this must not be called after
// CompleterExport.
bool TTableExportService::AjouterMinutes(std::uint32_t service, std::int32_t minutes) {
  TArticle* copie = ClasseArticle->ArticleTransitoire(this, service);
  copie->EcrireReel(A::ChampHeure, copie->LireReel(A::ChampHeure) + minutes);
  const bool reussi = ModifierLigne(service, *copie);
  copie->Liberer();
  return reussi;
}

// Adds up the minutes of the teachers actually written, so two teachers with 60 minutes each bring
// 120 to the service. A teacher without correspondence, or whose row was refused with a warning,
// brings nothing.
PErreurStatut TTableExportService::ExporterEnseignants(TImportExport& ie, std::uint32_t service,
                                                       std::int32_t& minutes) {
  const TCours c = *WinCours::Unite().Tampon();
  const std::vector<std::uint32_t> liens =
      RCR::RelationsDuCours(WinCours::Unite().NumeroCourant(), RCR::Professeur);
  // A course without teacher still counts in its service's hours.
  minutes = liens.empty() ? DureeCoursEnMinutes() : 0;
  const std::int32_t minutesCours = c.Duree * 60 / PlacesParHeure();
  for (const std::uint32_t l : liens) {
    const TRelationCoursRessource r = RCR::Unite().Vue()[l];
    std::uint32_t individu = 0;
    if (!ie.NumeroAssocie(13, r.Ressource, individu)) continue;
    double taux = 1;
    TauxDePonderation(r.Ponderation != 0 ? r.Ponderation : c.Ponderation, taux);
    const std::int32_t auProrata = AuProrata(c, r.DomaineRelation, minutesCours);
    PErreurStatut s = ExporterEnseignant(ie, service, individu, auProrata, minutesCours, taux);
    if (TErreurStatut::EstErreur(s.get())) return s;
    if (s) {
      ie.JournaliserStatut(s.get());
      continue;
    }
    minutes += auProrata;
  }
  return nullptr;
}

// Keeps one row per teacher and service, then adds the slot of the current course under it. The
// parameter minutes is the teacher's share over his weeks and feeds his hours; minutesCours is the
// full length of one session and goes to the slot.
PErreurStatut TTableExportService::ExporterEnseignant(TImportExport& ie, std::uint32_t service,
                                                      std::uint32_t individu, std::int32_t minutes,
                                                      std::int32_t minutesCours, double taux) {
  using En = TArticleEnseignant;
  auto* enseignants = dynamic_cast<TTableImportExportEnseignant*>(ie.Table(22));
  if (!enseignants) return nullptr;
  std::uint32_t ligne = AucuneLigne;
  for (const std::uint32_t n : enseignants->EnseignantsDuService(service))
    if (TArticle* a = enseignants->Article(n); a && a->LireCardinal(En::ChampNumeroIndividu) == individu)
      ligne = n;
  PErreurStatut statut;
  if (ligne == AucuneLigne) {
    // The type used when the individual's row cannot be read.
    std::string type = "EPP";
    if (TTableImportExport* individus = ie.Table(13))
      if (TArticle* i = individus->Article(individu)) type = i->LireChaine(TArticleIndividu::ChampTypeRessource);
    ligne = enseignants->AjouterLigne(
        [&](TArticle& a) {
          a.EcrireCardinal(En::ChampNumeroService, service);
          a.EcrireCardinal(En::ChampNumeroIndividu, individu);
          a.EcrireReel(En::ChampHeuresAgent, minutes);
          a.EcrireChaine(En::ChampTypeRessource, type);
          a.EcrireReel(En::ChampTauxPonderation, taux);
        },
        statut);
    if (ligne == AucuneLigne) return statut;
  } else {
    TArticle* copie = ClasseTArticleEnseignant.ArticleTransitoire(enseignants, ligne);
    // The rate must be combined before the next statement, while the copy still holds the hours
    // from before this course.
    copie->EcrireReel(En::ChampTauxPonderation,
                      enseignants->CombinerDureesPonderees(*copie, static_cast<std::uint32_t>(std::max(minutes, 0)), taux));
    copie->EcrireReel(En::ChampHeuresAgent, copie->LireReel(En::ChampHeuresAgent) + minutes);
    const bool reussi = enseignants->ModifierLigne(ligne, *copie);
    copie->Liberer();
    if (!reussi)
      return std::make_unique<TErreurStatut>(enseignants->MessageErreur(),
                                             TErreurStatut::StatutAvertissement);
  }
  // The teacher's hours are already recorded at this point. Whatever prevents a slot below, such
  // as a state outside 1 to 3, an alternation without correspondence or a negative place,
  // therefore returns null, so that the caller still counts the minutes.
  const TCours& c = *WinCours::Unite().Tampon();
  std::uint32_t alternance = 0;
  auto* cours = dynamic_cast<TTableImportExportSTS*>(ie.Table(29));
  if (!cours || c.Etat < 1 || c.Etat > 3 || !ie.NumeroAssocie(27, c.Alternance, alternance))
    return nullptr;
  const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  if (parJour <= 0 || c.Place < 0) return nullptr;
  const int indice = WinJoursOuvres::IndiceDuJourDeLaPlace(c.Place);
  const auto& horaires =
      WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)].Horaires1;
  // Places are numbered across the whole week, and the remainder gives the position within the
  // day: with 20 places per day, place 45 is position 5. A position beyond the known times gives
  // an empty start, and no slot is written.
  const auto place = static_cast<std::size_t>(c.Place % parJour);
  const std::string debut =
      place < horaires.size() ? ArticleHoraire::TexteHHMM(horaires[place].Heure.str()) : std::string();
  if (debut.empty()) return nullptr;
  const std::uint32_t jour =
      static_cast<std::uint32_t>(WinJoursOuvres::JourDeLaSemaineDeLIndice(NetBase::BaseCourante, indice) - 1);
  PErreurStatut avis;
  cours->AjouterLigne(
      [&](TArticle& a) {
        a.EcrireCardinal(TArticleCours::ChampNumeroEnseignant, ligne);
        a.EcrireCardinal(TArticleCours::ChampNumeroAlternance, alternance);
        a.EcrireCardinal(TArticleCours::ChampJourSemaine, jour);
        a.EcrireChaine(TArticleCours::ChampHeureDebut, debut);
        a.EcrireChaine(TArticleCours::ChampDuree,
                       TConversionImportExport::MinutesVersTexte(
                           static_cast<std::uint32_t>(std::max(minutesCours, 0))));
      },
      avis);
  // A second course of the row at the same day and time is refused by the
  // rows' index: the teacher's hours are counted all the same.
  if (avis) ie.JournaliserStatut(avis.get());
  return nullptr;
}

// To be run once, after all the courses: a second pass would take hours for minutes, and 1.5 would
// be read as 1 minute.
PErreurStatut TTableExportService::CompleterExport(TImportExport& ie) {
  if (ie.Mode != 8 && ie.Mode != 9) return nullptr;
  // The row numbers are collected before anything is changed, because the walk goes by rank in the
  // index and rewriting rows during it could disturb the ranks.
  std::vector<std::uint32_t> lignes;
  for (std::uint32_t rang = 1;; ++rang) {
    const std::uint32_t n = NumeroAuRang(rang, ClasseTArticleService.NumeroIndex);
    if (n == AucuneLigne) break;
    lignes.push_back(n);
  }
  for (const std::uint32_t n : lignes) {
    TArticle* copie = ClasseArticle->ArticleTransitoire(this, n);
    // Fractions of a minute are dropped, and the value is capped at the largest 32-bit integer
    // because converting a larger double would be undefined. A total of 90 minutes becomes 1.5
    // hours.
    const double minutes = std::floor(copie->LireReel(A::ChampHeure));
    copie->EcrireReel(A::ChampHeure, TCustomTime::MinutesEnHeuresDecimales(
                                         static_cast<std::int32_t>(std::min(minutes, 2147483647.0))));
    // A row that cannot be changed is reported in the journal and keeps its minutes; the other
    // rows are still converted.
    if (!ModifierLigne(n, *copie))
      ie.Journaliser(1, Traduction::Traduire("ExportServicesConversion"));
    copie->Liberer();
  }
  return nullptr;
}

namespace ExportServices {

void Initialiser() {
  Traduction::AjouterTextes(TextesExportServices);
  // The table already registered under this name is removed first, so that TTableExportService
  // takes its place under the same name, as kind 19.
  ImportExport::RetirerTable("TTableImportExportService");
  ImportExport::EnregistrerKind<TTableExportService>(19, "TTableImportExportService",
                                                     ClasseTArticleService, 17, true, true);
}

}  // namespace ExportServices

}  // namespace zem
