// The files of the timetable and its frame: the courses with their places,
// lengths and weeks, their resources and precisions, the constants of the
// week grid, the establishments, the hours of the day and the calendars'
// periods. A course is written when it is a council course, lies in the
// displayed weeks or was distributed by the preparation; a restricted run
// keeps the courses of the current establishment. The distributed courses
// have no link or precision rows: the courses the distribution made carry
// them.

#include <memory>

#include "exchange/text/Zem2DBase.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem::Zem2DBase {
namespace {

using F = TFichierDBase;

constexpr std::uint8_t Conseil = 1;
constexpr std::uint8_t Fils = 2;

std::string TexteGenre(std::uint8_t genre) {
  return WinRessource::LibelleTechniqueGenreRessource(GenreDe(genre));
}

// A course of the set: a council course or one of the displayed weeks.
bool CoursDuDomaine(const TCours& c) { return c.StatutCours == Conseil || c.DansDomaine; }

// The course is of the run's establishment (always without restriction).
bool CoursDeLEtablissementDuRun(std::uint32_t numero) {
  if (!Restreint()) return true;
  return WinCours::AllerAuCours(numero) &&
         WinCours::CoursCourantDeLEtablissement(true, EtablissementDuRun());
}

const TCours* CoursDeNumero(std::uint32_t numero) { return numero ? WinCours::Unite().Vue().Si(numero) : nullptr; }

// The council of a council course: only the council that names it (the
// next course's council is another course's session).
const TConseilDeClasse* ConseilDuCours(std::uint32_t cours) {
  const void* h = WinConseilDeClasse::Unite().Handle();
  if (!h) return nullptr;
  TConseilDeClasse cle{};
  cle.Cours = cours;
  Xi::TCurseurXi c(h, WinConseilDeClasse::IndexCours);
  if (!c.Chercher(&cle)) return nullptr;
  const auto* conseil = static_cast<const TConseilDeClasse*>(c.Article());
  return conseil->Cours == cours ? conseil : nullptr;
}

void LigneCours(const TCours& r, std::uint32_t rang, std::uint32_t numero, F& f) {
  Nombre(f, "IDENT", rang);
  Texte(f, "STATUT", TexteEnumeration(TEnumeration::StatutCours, r.StatutCours));
  Texte(f, "ETAT", TexteEnumeration(TEnumeration::EtatCours, r.Etat));
  if (r.StatutCours == Conseil) {
    if (const TConseilDeClasse* c = ConseilDuCours(numero)) {
      // A session not placed is no place of the session.
      Nombre(f, "PLACE", MinuteDansSession(r.Place < 0 ? 0xFFFFu : static_cast<std::uint32_t>(r.Place), c->Session));
      Nombre(f, "DUREE", MinutesDePlacesSession(r.Duree, c->Session));
    }
    Nombre(f, "PRESIDENT", PositionDans(WinPresidentConseil::Unite, r.PresidentConseil));
  } else {
    // A child's place counts from its parent's.
    Nombre(f, "PLACEMN", r.Parente == Fils ? MinutesDePlaces(r.Place) : MinuteDeLaPlace(r.Place));
    Nombre(f, "DUREEMN", MinutesDePlaces(r.Duree));
    Nombre(f, "PLACE", r.Place);
    Nombre(f, "DUREE", r.Duree);
    Texte(f, "PERIODE", TexteEnumeration(TEnumeration::PeriodeCours, r.Periode));
    Nombre(f, "MATIERE", PositionDans(WinMatiere::Unite, r.Matiere));
    Nombre(f, "DISCIPLINE", PositionDans(WinDiscipline::Unite, r.Discipline));
    Texte(f, "MODELECT", TexteEnumeration(TEnumeration::ModaliteElection, r.ModaliteDElection));
    Texte(f, "MODEREPART", TexteEnumeration(TEnumeration::ModeRepartition, r.ModeRepartition));
    Texte(f, "PARENTE", TexteEnumeration(TEnumeration::Parente, r.Parente));
    Nombre(f, "COENS", r.CoEnseignement ? 1 : 0);
    Nombre(f, "COURSPERE", PositionCours(r.CoursPere));
    Nombre(f, "ALTERNANCE", PositionDans(WinAlternance::Unite, r.Alternance));
    Nombre(f, "MODALITE", PositionDans(WinModalite::Unite, r.Modalite));
    Nombre(f, "SITE", PositionDans(WinSite::Unite, r.Site));
    Nombre(f, "PONDERAT", PositionDans(WinPonderation::Unite, r.Ponderation));
    Nombre(f, "LIBELLE", PositionDans(WinLibelleCours::Unite, r.LibelleCours));
    Nombre(f, "INTERCLAS", r.AvecInterClasse ? 1 : 0);
    if (r.Parente == 1) Nombre(f, "FILSVOLAT", r.CoursFilsVolatiles ? 1 : 0);
    Nombre(f, "TRAITAF", r.StatutExportTamrel);
    Nombre(f, "ID_COURS", r.Ident);
  }
  Semaines(f, "D_", r.DomaineCours);
}

void LigneRelation(const TRelationCoursRessource& r, std::uint32_t rang, F& f) {
  const TCours& c = *CoursDeNumero(r.Cours);
  Nombre(f, "IDENT", rang);
  Nombre(f, "RESSOURCE", RangRessource(r.GenreRessource, r.Ressource));
  Texte(f, "GENRE", TexteGenre(r.GenreRessource));
  Nombre(f, "COURS", PositionCours(r.Cours));
  if (c.StatutCours == Conseil) {
    Nombre(f, "OBLIGAT", r.RessourceObligatoire ? 1 : 0);
    return;
  }
  Texte(f, "NOMGROUPE", r.NomGroupe.vue());
  Nombre(f, "MATIERE", PositionDans(WinMatiere::Unite, c.Parente == Fils ? c.Matiere : r.Matiere));
  Nombre(f, "ALTERNANCE", PositionDans(WinAlternance::Unite, r.Alternance));
  Nombre(f, "PONDERAT", PositionDans(WinPonderation::Unite, r.Ponderation));
}

void LignePrecision(const TPrecision& r, std::uint32_t rang, F& f) {
  Nombre(f, "IDENT", rang);
  Nombre(f, "RELATCOURS",
         PositionDans(WinRelationCoursRessource::Unite, r.RelationCoursRessource, WinRelationCoursRessource::IndexCours));
  Nombre(f, "COURS", PositionCours(r.Cours));
  Nombre(f, "PROFESSEUR", RangRessource(0, r.Professeur));
  Nombre(f, "RESSOURCE", RangRessource(r.GenreRessource, r.Ressource));
  Texte(f, "GENRE", TexteGenre(r.GenreRessource));
  Nombre(f, "NBRESS", r.NbRessources);
}

// The one row of the grid's constants.
TSourceLignes LigneConstantes() {
  auto faite = std::make_shared<bool>(false);
  return [faite](F& f) {
    if (*faite) return false;
    *faite = true;
    const TypeInfosBase& b = WinPreference::InfosBaseCourante();
    Date(f, "PREMDATE", b.DateDebutAnnee);
    Date(f, "DERDATE", b.DateFinAnnee);
    // Monday to Saturday are days 2 to 7 of the week, Sunday day 1.
    static const std::pair<const char*, int> jours[] = {{"LUNDI", 2},    {"MARDI", 3},  {"MERCREDI", 4},
                                                        {"JEUDI", 5},    {"VENDREDI", 6}, {"SAMEDI", 7},
                                                        {"DIMANCHE", 1}};
    for (const auto& [nom, jour] : jours) {
      const int i = WinJoursOuvres::IndiceDuJourDeLaSemaine(NetBase::BaseCourante, jour);
      Nombre(f, nom, i >= 0 && i < 7 && b.JoursOuvres[i] ? 1 : 0);
    }
    Nombre(f, "DEBPENSION", b.DemiPension.DebutDemiPension);
    Nombre(f, "FINPENSION", b.DemiPension.FinDemiPension);
    Nombre(f, "PLACEPARJ", b.PlacesParJour);
    Nombre(f, "PLACEPARH", b.PlacesParHeure);
    Nombre(f, "DEBMNPENSI", MinuteDeLaPlace(b.DemiPension.DebutDemiPension));
    Nombre(f, "FINMNPENSI", MinuteDeLaPlace(b.DemiPension.FinDemiPension));
    return true;
  };
}

// One row per place of the day: its start and end times, and the hour
// sequence of the same number while there is one.
TSourceLignes LignesHeures() {
  auto place = std::make_shared<int>(0);
  return [place](F& f) {
    const TypeInfosBase& b = WinPreference::InfosBaseCourante();
    if (*place >= b.PlacesParJour) return false;
    const int p = (*place)++;
    const auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
    auto horaire = [p](const std::vector<THorairePlace>& table, const char* texte, const char* heure,
                       const char* ecran, const char* impression, F& fichier) {
      const THorairePlace h = static_cast<std::size_t>(p) < table.size() ? table[static_cast<std::size_t>(p)]
                                                                         : THorairePlace{};
      Texte(fichier, texte, h.Heure.vue());
      Date(fichier, heure, Horaires::HeureEnDateTime(h.Heure.vue()));
      Nombre(fichier, ecran, h.AfficheEcran ? 1 : 0);
      Nombre(fichier, impression, h.AfficheImpression ? 1 : 0);
    };
    horaire(d.Horaires1, "STRHEURDEB", "HEUREDEB", "ECRANDEB", "IMPRDEB", f);
    horaire(d.Horaires2, "STRHEURFIN", "HEUREFIN", "ECRANFIN", "IMPRFIN", f);
    const auto& sequences = WinPreference::SequencesHoraires(NetBase::BaseCourante);
    const bool sequence = p < b.HeuresParJour && static_cast<std::size_t>(p) < sequences.size();
    if (sequence) Texte(f, "NOMSEQ", sequences[static_cast<std::size_t>(p)].Libelle.vue());
    Nombre(f, "ECRANSEQ", sequence && sequences[static_cast<std::size_t>(p)].AfficheEcran ? 1 : 0);
    Nombre(f, "IMPRSEQ", sequence && sequences[static_cast<std::size_t>(p)].AfficheImpression ? 1 : 0);
    // The base's choice of showing the sequences rather than the times, on
    // every row.
    Nombre(f, "AFFICHSEQ", b.OptionAffichageGrille != 0 ? 1 : 0);
    return true;
  };
}

// The calendars' periods: the links without alternation, which index 3
// puts first; the first link with an alternation ends the file.
TSourceLignes LignesCalendriers() {
  auto curseur = std::make_shared<Xi::TCurseurXi>(WinRelationAlternancePeriodeCalendrier::Unite().Handle(), 3);
  return [curseur](F& f) {
    if (!curseur->Suivant()) return false;
    const auto& r = *static_cast<const TRelationAlternancePeriodeCalendrier*>(curseur->Article());
    if (r.Alternance != 0) return false;
    Nombre(f, "NCAL", r.Calendrier);
    if (const TCalendrier* c = r.Calendrier ? WinCalendrier::Unite().Vue().Si(r.Calendrier) : nullptr)
      Texte(f, "NOM", TexteEnumeration(TEnumeration::ModeleCalendrier, c->ModeleCalendrier));
    Nombre(f, "ORDRE", WinPeriode::OrdreDeLaPeriodeDansCalendrier(r.Calendrier, r.Periode));
    Nombre(f, "NP", WinRelationAlternancePeriodeCalendrier::NombreDePeriodesDuCalendrier(r.Calendrier));
    const TPeriode* p = r.Periode ? WinPeriode::Unite().Vue().Si(r.Periode) : nullptr;
    Semaines(f, "DOM", p ? p->DomainePeriode : TypeDomaineHebdomadaire{});
    return true;
  };
}

std::vector<TColonneTamrel> Avec(std::vector<TColonneTamrel> colonnes, std::vector<TColonneTamrel> suite) {
  colonnes.insert(colonnes.end(), suite.begin(), suite.end());
  return colonnes;
}

std::vector<TFichierTamrel> ConstruireCours() {
  std::vector<TFichierTamrel> v;
  // Every course passes unrestricted runs but those outside the displayed
  // weeks that were not distributed.
  const std::vector<TColonneTamrel> cours = {
      {"IDENT", 'N', 6},      {"STATUT", 'C', 20},     {"ETAT", 'C', 10},      {"PLACEMN", 'N', 10},
      {"DUREEMN", 'N', 10},   {"PLACE", 'N', 10},      {"DUREE", 'N', 10},     {"PERIODE", 'C', 15},
      {"MATIERE", 'N', 6},    {"DISCIPLINE", 'N', 6},  {"MODELECT", 'C', 2},   {"PRESIDENT", 'N', 6},
      {"MODEREPART", 'C', 15}, {"PARENTE", 'C', 15},   {"COENS", 'N', 1},      {"COURSPERE", 'N', 6},
      {"ALTERNANCE", 'N', 6}, {"MODALITE", 'N', 6},    {"SITE", 'N', 6},       {"PONDERAT", 'N', 6},
      {"LIBELLE", 'N', 6},    {"INTERCLAS", 'N', 1},   {"FILSVOLAT", 'N', 1},  {"TRAITAF", 'N', 1},
      {"ID_COURS", 'N', 10}};
  v.push_back({"ZEM_COURS.DBF", Avec(cours, ColonnesSemaines("D_")), [] {
                 return LignesDeTable(
                     WinCours::Unite().Handle(), 7,
                     [](const void* a, std::uint32_t rang, std::uint32_t n, F& f) {
                       LigneCours(*static_cast<const TCours*>(a), rang, n, f);
                     },
                     [](const void* a, std::uint32_t n) {
                       const TCours& c = *static_cast<const TCours*>(a);
                       return (CoursDuDomaine(c) || CoursReparti(n)) && CoursDeLEtablissementDuRun(n);
                     });
               }});
  // The links and precisions of the courses written, but of those the
  // distribution replaced.
  v.push_back(FichierDeTable<TRelationCoursRessource>(
      "ZEM_RELATIONCOURS.DBF",
      {{"IDENT", 'N', 6}, {"RESSOURCE", 'N', 6}, {"GENRE", 'C', 15}, {"COURS", 'N', 6}, {"NOMGROUPE", 'C', 16},
       {"MATIERE", 'N', 6}, {"ALTERNANCE", 'N', 6}, {"PONDERAT", 'N', 6}, {"OBLIGAT", 'N', 1}},
      WinRelationCoursRessource::Unite, WinRelationCoursRessource::IndexCours, LigneRelation, [](const TRelationCoursRessource& r, std::uint32_t) {
        const TCours* c = CoursDeNumero(r.Cours);
        return c && CoursDuDomaine(*c) && !CoursReparti(r.Cours) && CoursDeLEtablissementDuRun(r.Cours);
      }, true));
  v.push_back(FichierDeTable<TPrecision>(
      "ZEM_PRECISION.DBF",
      {{"IDENT", 'N', 6}, {"RELATCOURS", 'N', 6}, {"COURS", 'N', 6}, {"PROFESSEUR", 'N', 6}, {"RESSOURCE", 'N', 6},
       {"GENRE", 'C', 15}, {"NBRESS", 'N', 5}},
      WinPrecision::Unite, WinPrecision::IndexCours, LignePrecision, [](const TPrecision& r, std::uint32_t) {
        return CoursDeNumero(r.Cours) && !CoursReparti(r.Cours) && CoursDeLEtablissementDuRun(r.Cours);
      }, true));
  v.push_back({"ZEM_CONSTANTE.DBF",
               {{"PREMDATE", 'D', 8}, {"DERDATE", 'D', 8}, {"LUNDI", 'N', 1}, {"MARDI", 'N', 1},
                {"MERCREDI", 'N', 1}, {"JEUDI", 'N', 1}, {"VENDREDI", 'N', 1}, {"SAMEDI", 'N', 1},
                {"DIMANCHE", 'N', 1}, {"DEBPENSION", 'N', 2}, {"FINPENSION", 'N', 2}, {"PLACEPARJ", 'N', 6},
                {"PLACEPARH", 'N', 6}, {"DEBMNPENSI", 'N', 5}, {"FINMNPENSI", 'N', 5}},
               LigneConstantes});
  v.push_back(FichierDeTable<TEtablissement>(
      "ZEM_ETAB.DBF",
      {{"NOM", 'C', 255}, {"ADR", 'C', 255}, {"GENRE", 'N', 6}, {"NUM", 'C', 8}, {"CP", 'C', 5}, {"VILLE", 'C', 30},
       {"ACA", 'C', 30}, {"DEP", 'C', 40}, {"SEC", 'C', 20}, {"SCO", 'C', 20}, {"FAX", 'C', 20}},
      WinEtablissement::Unite, 3,
      [](const TEtablissement& r, std::uint32_t, F& f) {
        Texte(f, "NOM", r.Nom.vue());
        Texte(f, "ADR", r.Adresse.vue());
        Nombre(f, "GENRE", r.GenreEtablissement);
        Texte(f, "NUM", r.NumeroRNE.vue());
        Texte(f, "CP", r.CP.vue());
        Texte(f, "VILLE", r.Ville.vue());
        Texte(f, "ACA", r.Academie.vue());
        Texte(f, "DEP", r.Departement.vue());
        Texte(f, "SEC", r.TelSecretariat.vue());
        Texte(f, "SCO", r.TelScolarite.vue());
        Texte(f, "FAX", r.Fax.vue());
      },
      [](const TEtablissement&, std::uint32_t n) { return n == EtablissementDuRun(); }));
  v.push_back({"ZEM_LIBELLEHEURE.DBF",
               {{"STRHEURDEB", 'C', 6}, {"HEUREDEB", 'D', 8}, {"ECRANDEB", 'N', 1}, {"IMPRDEB", 'N', 1},
                {"STRHEURFIN", 'C', 6}, {"HEUREFIN", 'D', 8}, {"ECRANFIN", 'N', 1}, {"IMPRFIN", 'N', 1},
                {"NOMSEQ", 'C', 6}, {"ECRANSEQ", 'N', 1}, {"IMPRSEQ", 'N', 1}, {"AFFICHSEQ", 'N', 1}},
               LignesHeures});
  v.push_back({"ZEM_CALENDRIER.DBF",
               Avec({{"NCAL", 'N', 6}, {"NOM", 'C', 1}, {"ORDRE", 'N', 6}, {"NP", 'N', 6}}, ColonnesSemaines("DOM")),
               LignesCalendriers});
  return v;
}

}  // namespace

const std::vector<TFichierTamrel>& FichiersCours() {
  static const std::vector<TFichierTamrel> fichiers = ConstruireCours();
  return fichiers;
}

}  // namespace zem::Zem2DBase
