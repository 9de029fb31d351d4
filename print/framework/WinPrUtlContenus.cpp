/*
 * Fills in what is written inside a timetable block. ConstruireContenuBloc takes the current
 * record of TableBlocsJour and a course and turns them into records of TableContenusBlocs, by one
 * path for a printed teacher and another for a group, class, part or room. A record is prepared in
 * the store's own buffer: NouveauContenu resets it, DefinirPrincipale and Ajouter fill it,
 * InsererContenu finishes and stores it; Completer and Nettoyer then walk the stored records to
 * add and prune resources. These steps share the printed genre and resource, the display options
 * and the current record of each store, so their order matters. CopierLignesCours later copies the
 * contents that carry a reference number, and MarquesActualisees cuts a block into runs of places
 * according to the week's absences.
 */
#include "print/framework/WinPrUtlContenus.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreEtablissementSites.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlTitres.h"
#include "store/Comparai.h"
#include "store/Xi.h"
#include "ui/grids/InfosBlocs.h"

namespace zem::WinPrUtl {

namespace {

namespace R = WinRelationCoursRessource;
using TParGenre = std::array<std::vector<std::uint32_t>, 5>;

constexpr std::uint32_t Blanc = 0xFFFFFF, Argent = 0xC0C0C0;

// The marks of the actualised week, as the grids write them.
const Traduction::TTexte TextesContenus[] = {
    {"FicBlocsAbsent", "Absent"},
    {"FicBlocsAnnule", "Annulé"},
    {"FicBlocsPermanence", "Permanence"},
    {"FicBlocsHorsEtablissement", "Hors établissement"},
    {"FicBlocsRemplacement", "Remplacement"},
    {"FicBlocsDE", "de"},
};

// Each record points to arrays of numbers outside the store, so these are freed record by record
// before the store itself goes. The pointer is taken by reference and ends null, which lets
// callers use it as the test for whether the store exists.
template <class T>
void DetruireStore(T*& table) {
  // A store not yet created is accepted, because the creating functions call this first.
  if (!table) return;
  const std::uint32_t n = Xi::NombreArticles(table);
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    if (!Xi::AllerAuRang(table, 1, rang)) continue;
    // The move above brings the record into the buffer, and the lists freed here are the ones that
    // record points to.
    for (TListeNumeros& l : table->Autres) Traces::LibererListe(l);
  }
  Xi::Detruire(table);
  table = nullptr;
}

// The weeks the block's contents are taken over: the current period of the
// print, else those shown.
TypeDomaineHebdomadaire SemainesDesContenus() {
  // A period store without a current record (number 0) does not count: its buffer would not
  // describe a period of the print.
  if (TablePeriodesImprimees && Xi::NumeroCourant(TablePeriodesImprimees) != 0)
    return TablePeriodesImprimees->Semaines;
  return WinDomaine::SemainesSelectionnees;
}

// The course's resources by genre whose links meet the weeks, in link order,
// each once.
TParGenre RessourcesDuCoursSur(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  // A link counts when its weeks and the asked weeks have at least one in common. A teacher linked
  // twice, over weeks 1 to 10 and 11 to 20, is met twice for weeks 5 to 15 but listed once.
  TParGenre r;
  for (std::uint8_t g = 0; g < 5; ++g)
    for (std::uint32_t n : R::RelationsDuCours(cours, g)) {
      TRelationCoursRessource l{};
      if (!R::Unite().CopierArticle(n, &l) || (l.DomaineRelation * semaines).Vide()) continue;
      if (std::find(r[g].begin(), r[g].end(), l.Ressource) == r[g].end())
        r[g].push_back(l.Ressource);
    }
  return r;
}

// The resources that accompany a resource in the course over the weeks, by
// genre.
TParGenre Accompagnants(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                        const TypeDomaineHebdomadaire& semaines) {
  TParGenre r;
  // The answers for the four codes are merged in this order, a resource staying where it was first
  // met. The order matters to callers: ContenusProfesseur takes the front of a list as the main
  // resource.
  for (std::uint8_t code : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}}) {
    const InfosBlocs::TListesAssociees l =
        InfosBlocs::RessourcesAssociees(code, cours, genre, ressource, semaines);
    for (std::uint8_t g = 0; g < 5; ++g)
      for (std::uint32_t n : l.Ressources[g])
        if (std::find(r[g].begin(), r[g].end(), n) == r[g].end()) r[g].push_back(n);
  }
  return r;
}

// The printed resource's link with the course (0: none).
std::uint32_t LienDe(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  // The first link found for the resource is returned whatever its weeks; callers that care about
  // weeks test them on the result.
  for (std::uint32_t n : R::RelationsDuCours(cours, genre))
    if (R::Unite().Valeur(n, &TRelationCoursRessource::Ressource) == ressource) return n;
  return 0;
}
std::string NomGroupeDe(std::uint32_t cours, std::uint32_t professeur) {
  const std::uint32_t n = LienDe(cours, GenreProfesseur, professeur);
  // Empty both when the teacher has no link with the course and when the link carries no group
  // name; callers treat the two alike.
  return n ? R::Unite().Valeur(n, &TRelationCoursRessource::NomGroupe) : std::string();
}

// The subject a teacher's link with the course teaches, else the course's.
std::uint32_t MatiereDuLien(std::uint32_t cours, std::uint32_t professeur) {
  const std::uint32_t n = LienDe(cours, GenreProfesseur, professeur);
  if (n == 0) return WinCours::Unite().Valeur(cours, &TCours::Matiere);
  TGardePosition garde(R::Unite());
  // The subject is read from the current link, so the link has to be made current first. If the
  // move fails, the course's own subject is returned.
  return R::Unite().AllerA(n) ? R::MatiereDeLaRelationCourante()
                              : WinCours::Unite().Valeur(cours, &TCours::Matiere);
}

// The name is read from the unit's current record, hence the move before it. The result is empty
// for a genre past GenreSalle, for a unit without a store and for a number that is not found.
std::string NomDe(std::uint8_t genre, std::uint32_t ressource) {
  TUniteTable* u = genre <= GenreSalle ? WinRessource::UniteRessource(static_cast<TGenreRessource>(genre))
                                       : nullptr;
  std::string nom;
  if (!u || !u->Handle()) return nom;
  TGardePosition garde(*u);
  if (u->AllerA(ressource)) NomRessourceImprime(genre, nom);
  return nom;
}

// A content of the current block, empty, in the buffer of the store.
void NouveauContenu() {
  // Requires a current block: the places, subject, colour, week and kind of the content are copied
  // from it. Callers may then replace the subject by that of a teacher's link.
  const TBlocJour& b = *TableBlocsJour;
  TContenuBloc c{};
  c.Debut = b.Debut;
  c.Longueur = b.Longueur;
  // Places are counted in the week, so the division gives the day from 0: with 20 places a day, a
  // block starting at place 45 is on day 2. The lower bound of 1 keeps an empty grid from dividing
  // by zero.
  c.Jour = b.Debut / std::max(PlacesDuJour(), 1);
  c.Matiere = b.Matiere;
  c.Occurrences = b.Occurrences;
  c.Couleur = b.Couleur;
  c.Semaine = b.Alternance;
  c.GenreBloc = b.Genre;
  // The lists start anew instead of being emptied, because the arrays of the content stored before
  // belong to its record.
  for (TListeNumeros& l : c.Autres) Traces::InitialiserListe(l);
  *TableContenusBlocs = c;
}

// Resource 0 is accepted and gives a content with a genre but no named main resource. The length
// of the name is counted even when the name is not to be shown.
void DefinirPrincipale(std::uint8_t genre, std::uint32_t ressource, bool afficher) {
  TContenuBloc& c = *TableContenusBlocs;
  c.GenrePrincipal = genre;
  c.RessourcePrincipale = ressource;
  c.AfficherPrincipale = afficher;
  if (ressource != 0) c.LongueurNoms += static_cast<std::int32_t>(NomDe(genre, ressource).size());
}

// The resource added to the content's list of its genre, once, and named.
void Ajouter(std::uint8_t genre, std::uint32_t ressource) {
  TContenuBloc& c = *TableContenusBlocs;
  // Zero and genres without a list are ignored, as are the main resource and numbers already
  // listed. Callers can therefore pass whole lists, main resource included, and several passes may
  // offer the same resource.
  if (genre > GenreSalle || ressource == 0) return;
  if (c.GenrePrincipal == genre && c.RessourcePrincipale == ressource) return;
  std::uint32_t position = 0;
  if (Traces::ChercherNonTrie(ressource, c.Autres[genre], position)) return;
  // The number and its name are added together, so a resource refused above does not lengthen the
  // text of names either.
  Traces::AjouterEnFin(ressource, c.Autres[genre]);
  AjouterNomAuBloc(genre, ressource);
}

// The weighting the content writes: its main teacher's link's, else the
// course's; none when hidden or neutral.
std::uint32_t PonderationAffichee(std::uint32_t cours) {
  if (MasquerPonderation) return 0;
  const TContenuBloc& c = *TableContenusBlocs;
  // The course's weighting is the starting value, and the main teacher's link replaces it only
  // with a weighting of its own; 0 on the link means none. The main resource must be set before
  // this is called.
  std::uint32_t p = WinCours::Unite().Valeur(cours, &TCours::Ponderation);
  if (c.GenrePrincipal == GenreProfesseur && c.RessourcePrincipale != 0) {
    if (const std::uint32_t n = LienDe(cours, GenreProfesseur, c.RessourcePrincipale)) {
      TGardePosition garde(R::Unite());
      if (R::Unite().AllerA(n))
        if (const std::uint32_t propre = R::PonderationDeLaRelationCourante(); propre != 0)
          p = propre;
    }
  }
  if (p == 0 || !WinPonderation::Unite().Handle()) return 0;
  const std::int32_t valeur = WinPonderation::ValeurPonderation(p);
  // The neutral value depends on the unit of entry. When entry is in minutes, a weighting worth 60
  // is not written, while one worth 90 is.
  return valeur == 0 || valeur == ValeurPonderationNeutre() ? 0 : p;
}

// The alternation the content writes: its main resource's link's, else the
// course's; none when hidden, or the standard one of the course's week kind
// on a course of the whole year.
std::uint32_t AlternanceAffichee(std::uint32_t cours) {
  if (MasquerAlternance) return 0;
  const TContenuBloc& c = *TableContenusBlocs;
  TCours k{};
  if (!WinCours::Unite().CopierArticle(cours, &k)) return 0;
  // As for the weighting, the link of the main resource prevails over the course when it has an
  // alternation of its own. Here the main resource may be of any genre.
  std::uint32_t a = k.Alternance;
  if (c.RessourcePrincipale != 0)
    if (const std::uint32_t n = LienDe(cours, c.GenrePrincipal, c.RessourcePrincipale)) {
      TGardePosition garde(R::Unite());
      if (R::Unite().AllerA(n))
        if (const std::uint32_t propre = R::AlternanceDeLaRelationCourante(); propre != 0)
          a = propre;
    }
  if (a == 0) return 0;
  // A course that does not cover the whole year skips these tests, so its alternation is written
  // even when it is a standard one.
  if (k.DomainePotentiel == WinDomaine::AnneeComplete) {
    const std::string code = WinAlternance::Unite().Valeur(a, &TAlternance::Code);
    // Standard alternations are recognised by comparing their code with a translated text, so the
    // result follows the texts loaded in Traduction.
    const auto standard = [&](const char* cle) { return code == Traduction::Traduire(cle); };
    // Which code is standard depends on the course's week kind. The code of WinAlternanceQ1 is
    // left out for a whole-year course of week A, but written for the same course in week B unless
    // it equals that of WinAlternanceQ.
    if (k.Periode == WinFrequence::SemaineAB) {
      if (standard("WinAlternanceH")) return 0;
    } else if (standard("WinAlternanceQ") ||
               (k.Periode == WinFrequence::SemaineA && standard("WinAlternanceQ1")) ||
               (k.Periode == WinFrequence::SemaineB && standard("WinAlternanceQ2"))) {
      return 0;
    }
  }
  return a;
}

// The items every content writes, then the content stored.
void InsererContenu(std::uint32_t cours) {
  // Expects the buffer to hold a content whose main resource is already set, since the weighting
  // and the alternation are looked up through it.
  TContenuBloc& c = *TableContenusBlocs;
  TCours k{};
  WinCours::Unite().CopierArticle(cours, &k);
  // Done here, after the callers have set the subject of a teacher's link, so that the option also
  // covers that subject.
  if (MasquerMatiere) c.Matiere = 0;
  c.Ponderation = PonderationAffichee(cours);
  c.Alternance = AlternanceAffichee(cours);
  c.Site = !MasquerSite && WinParametreEtablissementSites::SitesEnService() ? k.Site : 0;
  c.Libelle = MasquerLibelle ? 0 : k.LibelleCours;
  // Set when the current group of overlapping courses has more courses than one reference takes;
  // without a current group it is false.
  c.PlusieursCours =
      TableGroupesCours && Xi::NumeroCourant(TableGroupesCours) != 0 &&
      TableGroupesCours->Cours.Nombre > MaxCoursParRenvoi;
  // 0 means no reference yet: CopierLignesCours skips such contents.
  c.NumeroRenvoi = 0;
  // Once stored, the record keeps the arrays until the store is destroyed. When the insertion
  // fails no record holds them, so they are freed here.
  if (!Xi::Inserer(TableContenusBlocs))
    for (TListeNumeros& l : c.Autres) Traces::LibererListe(l);
}

bool EstClasseOuPartieOuGroupe(std::uint8_t g) {
  return g == GenreGroupe || g == GenreClasse || g == GenrePartie;
}

// The contents of a course for the printed teacher.
void ContenusProfesseur(std::uint32_t cours) {
  // Stores a single content. What stands as its main resource is tried in order: the group name of
  // the teacher's link, then a group, class or part, then a room, and last whatever else the
  // course has.
  const auto T = static_cast<std::uint32_t>(RessourceImprimee);
  const TParGenre avec = Accompagnants(cours, GenreProfesseur, T, SemainesDesContenus());
  NouveauContenu();
  const std::string nomGroupe = NomGroupeDe(cours, T);
  const bool classes = !avec[GenreGroupe].empty() || !avec[GenreClasse].empty() ||
                       !avec[GenrePartie].empty();
  if (!nomGroupe.empty() && AvecNomsDeGroupe) {
    // The name takes the place of the main resource, so the number is 0. No group, class or part
    // is then taken for the main one, and Ajouter lists them all.
    DefinirPrincipale(GenreClasse, 0, !MasquerClasses);
    TableContenusBlocs->Texte = nomGroupe;
    TableContenusBlocs->LongueurNoms += static_cast<std::int32_t>(nomGroupe.size());
    for (std::uint8_t g : {GenreGroupe, GenreClasse, GenrePartie})
      for (std::uint32_t n : avec[g]) Ajouter(g, n);
  } else if (classes) {
    // A group comes before a class and a class before a part. With group G, class C and part P, G
    // becomes the main resource; the loop below offers it again and Ajouter refuses it.
    const std::uint8_t g = !avec[GenreGroupe].empty()   ? GenreGroupe
                           : !avec[GenreClasse].empty() ? GenreClasse
                                                        : GenrePartie;
    DefinirPrincipale(g, avec[g].front(), !MasquerClasses);
    for (std::uint8_t autre : {GenreGroupe, GenreClasse, GenrePartie}) {
      // With classes hidden, the parts are left out too, but further groups are still listed.
      if (autre != GenreGroupe && MasquerClasses) continue;
      for (std::uint32_t n : avec[autre]) Ajouter(autre, n);
    }
  } else if (!avec[GenreSalle].empty()) {
    DefinirPrincipale(GenreSalle, avec[GenreSalle].front(), !MasquerSalles);
    if (!MasquerSalles)
      for (std::uint32_t n : avec[GenreSalle]) Ajouter(GenreSalle, n);
  } else {
    // Nothing accompanies the teacher over the content's weeks, so the resources of the whole
    // course are taken instead, over the selected weeks and not over the current period.
    const TParGenre tous = RessourcesDuCoursSur(cours, WinDomaine::SemainesSelectionnees);
    std::vector<std::uint32_t> listes[5];
    for (std::uint8_t g = 0; g < 5; ++g) listes[g] = tous[g];
    std::uint8_t genre = 0;
    std::uint32_t principale = 0;
    const bool existe = ChoisirRessourcePrincipale(listes, genre, principale);
    // When nothing can be chosen, the content is stored all the same, without a main resource, so
    // that the block has one.
    if (existe) DefinirPrincipale(genre, principale, true);
    for (std::uint8_t g = 0; g < 5; ++g)
      for (std::uint32_t n : tous[g])
        if (!(g == GenreProfesseur && n == T)) Ajouter(g, n);
  }
  InsererContenu(cours);
}

// Whether every teacher teaches the course's subject and takes all of the
// course's classes, groups, parts and rooms.
bool ProfesseursSurToutLeCours(std::uint32_t cours, const std::vector<std::uint32_t>& profs,
                               const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t matiere = WinCours::Unite().Valeur(cours, &TCours::Matiere);
  const TParGenre tous = RessourcesDuCoursSur(cours, semaines);
  std::size_t autres = 0;
  // Genre 0, the teachers, is not counted. The lists hold no duplicates, so comparing totals is
  // enough. With one class and two rooms the course counts 3; a teacher who has the class and one
  // room counts 2, and the answer is false.
  for (std::uint8_t g = 1; g < 5; ++g) autres += tous[g].size();
  for (std::uint32_t p : profs) {
    // One teacher with a subject of his own is enough to give every teacher a separate content.
    if (MatiereDuLien(cours, p) != matiere) return false;
    const TParGenre avec = Accompagnants(cours, GenreProfesseur, p, semaines);
    std::size_t siens = 0;
    for (std::uint8_t g = 1; g < 5; ++g) siens += avec[g].size();
    if (siens < autres) return false;
  }
  return true;
}

// In a block of replacements, an absent teacher whose substitute is not
// known.
bool RemplacantInconnu(std::uint32_t professeur) {
  const TBlocJour& b = *TableBlocsJour;
  // Kinds 5 and 7 are the replacement marks set by MarqueDeLaPlace, for other pages and for a
  // teacher's page.
  if (b.Genre != 5 && b.Genre != 7) return false;
  for (std::uint32_t i = 1; i <= b.Absents.Nombre; ++i)
    if (b.Absents.Valeur(i) == professeur)
      return i > b.Remplacements.Nombre ||
             static_cast<std::int32_t>(b.Remplacements.Valeur(i)) <= 0;
  return false;
}

// The parts of the printed student linked to the course during the weeks.
std::vector<std::uint32_t> PartiesDeLEleve(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::uint32_t> r;
  TUniteTable& eleves = WinEleve::Unite();
  if (EleveImprime <= 0 || !eleves.Handle()) return r;
  TGardePosition garde(eleves);
  if (!eleves.AllerA(static_cast<std::uint32_t>(EleveImprime))) return r;
  WinParcoursRessource::ParcourirRessourcesDeLEleveCourant(
      TGenreRessource::PartieDeClasse,
      [&](TInfosRessourceParcourue& v) {
        const std::uint32_t n = LienDe(cours, GenrePartie, v.Numero);
        // A part counts only if its link with the course meets the asked weeks, so a student who
        // changes parts during the year gets the one that applies to the period.
        if (n != 0 &&
            !(R::Unite().Valeur(n, &TRelationCoursRessource::DomaineRelation) * semaines).Vide())
          r.push_back(v.Numero);
        return false;
      },
      nullptr);
  return r;
}
std::uint32_t PartieDeLEleveDansLeCours(std::uint32_t cours) {
  // The first part found is used; 0 leaves ConstruireContenuBloc with the resource that was
  // already printed.
  const std::vector<std::uint32_t> r = PartiesDeLEleve(cours, SemainesDesContenus());
  return r.empty() ? 0 : r.front();
}

// With GroupesParParties in a class's or a part's timetable, the parts of
// the printed class that the group is made of, which are written in its
// place; empty otherwise.
std::vector<std::uint32_t> PartiesEcritesDuGroupe(std::uint32_t groupe) {
  std::vector<std::uint32_t> r;
  if (!GroupesParParties || (GenreImprime != GenreClasse && GenreImprime != GenrePartie) ||
      groupe == 0)
    return r;
  // For a part's timetable this number is a class too, because ConstruireContenuBloc puts the
  // part's class in its place before the contents are built. The comparison with the class of each
  // part below relies on that.
  const auto classe = static_cast<std::uint32_t>(RessourceImprimee);
  TUniteTable& parties = WinPartieDeClasse::Unite();
  if (!parties.Handle()) return r;
  const std::uint32_t n = Xi::NombreArticles(parties.Handle());
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    const std::uint32_t partie = Xi::NumeroAuRang(parties.Handle(), rang, 0);
    if (WinRessource::ClassePartieDeClasse(partie) == classe &&
        WinRelationGroupeComposante::ExisteComposanteDuGroupe(groupe, GenrePartie, partie))
      r.push_back(partie);
  }
  return r;
}

// The resources that accompany the content's main resource over the year,
// of the genres kept, added to it.
// A content that `completer` answers false for (after changing it) gets
// nothing added.
void Completer(std::uint32_t cours, const std::vector<std::uint8_t>& genres,
               const std::function<bool(std::uint8_t, std::uint32_t)>& garder,
               const std::function<bool(TContenuBloc&)>& completer = nullptr) {
  // The walk covers every record of the store with this one course, so contents left from an
  // earlier call are completed again with its resources. The count stays valid because the loop
  // changes records without adding or removing one.
  const std::uint32_t n = Xi::NombreArticles(TableContenusBlocs);
  for (std::uint32_t numero = 1; numero <= n; ++numero) {
    if (!Xi::AllerA(TableContenusBlocs, numero)) continue;
    const TContenuBloc& c = *TableContenusBlocs;
    // Nothing can accompany a content that has no main resource.
    if (c.RessourcePrincipale == 0) continue;
    if (completer && !completer(*TableContenusBlocs)) {
      // The change made by the callback is in the buffer and must be written back before the walk
      // moves on.
      Xi::Modifier(TableContenusBlocs);
      continue;
    }
    // The whole year is used even when the block shows a shorter period, so a completed content
    // can name resources of other weeks.
    const TParGenre avec =
        Accompagnants(cours, c.GenrePrincipal, c.RessourcePrincipale, WinDomaine::AnneeComplete);
    for (std::uint8_t g : genres)
      for (std::uint32_t r : avec[g])
        if (GenreAfficheDansBloc(g) && garder(g, r)) {
          // A group made of parts P1 and P2 of the printed class is written as P1 and P2. With the
          // option off, or when none of its parts is of that class, the group itself is added.
          const std::vector<std::uint32_t> parties =
              g == GenreGroupe ? PartiesEcritesDuGroupe(r) : std::vector<std::uint32_t>{};
          if (parties.empty()) {
            Ajouter(g, r);
            continue;
          }
          for (std::uint32_t partie : parties) Ajouter(GenrePartie, partie);
        }
    // The rule holds for the main resource as well: a group replaced by its parts is not named.
    if (c.GenrePrincipal == GenreGroupe && !PartiesEcritesDuGroupe(c.RessourcePrincipale).empty())
      TableContenusBlocs->AfficherPrincipale = false;
    // Ajouter works on the buffer alone; without this the additions would be lost at the next
    // move.
    Xi::Modifier(TableContenusBlocs);
  }
}

bool PartieDeLaClasse(std::uint32_t partie, std::uint32_t classe) {
  return WinRessource::ClassePartieDeClasse(partie) == classe;
}

// The lists of every content cleaned by the printed genre (R the printed
// resource, of genre g).
void Nettoyer(std::uint32_t cours, std::uint8_t g, std::uint32_t R) {
  const std::uint32_t n = Xi::NombreArticles(TableContenusBlocs);
  const auto retirer = [](TListeNumeros& l, const std::function<bool(std::uint32_t)>& si) {
    // Going from the last rank down, a removal does not shift the ranks still to be visited. The
    // unsigned index stops at 0, and an empty list is not entered.
    for (std::uint32_t i = l.Nombre; i >= 1; --i)
      if (si(l.Valeur(i))) Traces::SupprimerAuRang(i, l);
  };
  for (std::uint32_t numero = 1; numero <= n; ++numero) {
    if (!Xi::AllerA(TableContenusBlocs, numero)) continue;
    TContenuBloc& c = *TableContenusBlocs;
    // On a group's page, groups, classes and parts are dropped, and a main resource of these
    // genres is kept but not shown.
    if (g == GenreGroupe) {
      for (std::uint8_t k : {GenreGroupe, GenreClasse, GenrePartie}) Traces::ViderListe(c.Autres[k]);
      if (EstClasseOuPartieOuGroupe(c.GenrePrincipal)) c.AfficherPrincipale = false;
    } else if (g == GenreClasse) {
      // On a class's page the classes go, and a group stays only if the class is one of its
      // components, a part only if it is a part of that class.
      Traces::ViderListe(c.Autres[GenreClasse]);
      retirer(c.Autres[GenreGroupe], [&](std::uint32_t groupe) {
        return !WinRelationGroupeComposante::ExisteComposanteDuGroupe(groupe, GenreClasse, R);
      });
      retirer(c.Autres[GenrePartie], [&](std::uint32_t p) { return !PartieDeLaClasse(p, R); });
      if (c.GenrePrincipal == GenrePartie && !PartieDeLaClasse(c.RessourcePrincipale, R))
        c.AfficherPrincipale = false;
    } else if (g == GenrePartie) {
      Traces::ViderListe(c.Autres[GenreClasse]);
      Traces::ViderListe(c.Autres[GenrePartie]);
      retirer(c.Autres[GenreGroupe], [&](std::uint32_t groupe) {
        return !WinRelationGroupeComposante::ExisteComposanteDuGroupe(groupe, GenrePartie, R);
      });
    }
    if (c.GenrePrincipal == GenreProfesseur && c.RessourcePrincipale != 0) {
      const std::string nom = NomGroupeDe(cours, c.RessourcePrincipale);
      // A teacher whose link names a group is marked, and that name stands for the groups, whose
      // list is emptied. Nothing changes when the content's text is already that name, as on a
      // room's page.
      if (!nom.empty() && nom != c.Texte.str()) {
        c.ProfesseurAvecNomGroupe = true;
        Traces::ViderListe(c.Autres[GenreGroupe]);
      }
    }
    Xi::Modifier(TableContenusBlocs);
  }
}

// The contents of a course for a printed group, class or room (mode 3 or
// 2); Partie: the part a class is printed for.
void ContenusRessource(std::uint32_t cours, std::uint8_t mode, std::uint32_t partie) {
  // Works in two stages: first one or more contents are stored from the teachers or, failing them,
  // from the course's resources; then the stored contents are completed by mode, cleaned by
  // Nettoyer, and given the student's parts.
  const std::uint8_t g = GenreImprime;
  const auto R = static_cast<std::uint32_t>(RessourceImprimee);
  const TypeDomaineHebdomadaire semaines = SemainesDesContenus();
  const std::vector<std::uint32_t> profs = InfosBlocs::ProfesseursAssocies(cours, g, R, semaines);
  if (!profs.empty()) {
    // A room's page limited to the main resource gets the first teacher alone, named even when
    // teachers are hidden. The return skips every completion below.
    if (g == GenreSalle && SeulementRessourcePrincipale) {
      NouveauContenu();
      DefinirPrincipale(GenreProfesseur, profs.front(), true);
      TableContenusBlocs->Matiere = MatiereDuLien(cours, profs.front());
      InsererContenu(cours);
      return;
    }
    // Teachers who share the whole course fit in one content: the first is the main resource and
    // the others are listed. Otherwise each gets a content with the subject of his own link.
    if (ProfesseursSurToutLeCours(cours, profs, semaines)) {
      NouveauContenu();
      DefinirPrincipale(GenreProfesseur, profs.front(), !MasquerProfesseurs);
      if (!MasquerProfesseurs)
        for (std::size_t i = 1; i < profs.size(); ++i) Ajouter(GenreProfesseur, profs[i]);
      InsererContenu(cours);
    } else {
      for (std::uint32_t p : profs) {
        // An absent teacher without a known substitute gets no content; if that is true of all of
        // them, the course stores none here.
        if (SemaineActualisee && RemplacantInconnu(p)) continue;
        // The buffer is reset for each teacher, otherwise the lists and names of the one before
        // would carry over.
        NouveauContenu();
        DefinirPrincipale(GenreProfesseur, p, !MasquerProfesseurs);
        TableContenusBlocs->Matiere = MatiereDuLien(cours, p);
        InsererContenu(cours);
      }
    }
  } else {
    // Without a teacher over these weeks, the content is made from all the resources linked to the
    // course.
    const TParGenre tous = RessourcesDuCoursSur(cours, semaines);
    std::vector<std::uint32_t> listes[5];
    for (std::uint8_t k = 0; k < 5; ++k) listes[k] = tous[k];
    std::uint8_t genre = 0;
    std::uint32_t principale = 0;
    NouveauContenu();
    if (ChoisirRessourcePrincipale(listes, genre, principale)) {
      const bool elleMeme = genre == g && principale == R;
      // The printed resource is not named on its own page, and a class chosen as main resource is
      // not shown either.
      bool afficher = !elleMeme && genre != GenreClasse;
      if (genre == GenreProfesseur && MasquerProfesseurs) afficher = false;
      DefinirPrincipale(genre, principale, afficher);
      if (genre == GenreProfesseur) TableContenusBlocs->Matiere = MatiereDuLien(cours, principale);
    }
    for (std::uint8_t k = 0; k < 5; ++k)
      if (k != g)
        for (std::uint32_t n : tous[k]) Ajouter(k, n);
    InsererContenu(cours);
  }
  // Completion.
  if (mode == 3 && !MasquerGroupes)
    Completer(cours, {GenreGroupe, GenreClasse, GenrePartie}, [&](std::uint8_t k, std::uint32_t r) {
      // The parts of the class are added only when the class is printed for itself. When it stands
      // for a part (partie not 0), groups alone are added.
      if (g == GenreClasse)
        return k == GenreGroupe || (k == GenrePartie && partie == 0 && PartieDeLaClasse(r, R));
      if (g == GenreGroupe)
        return k == GenreClasse ||
               (k == GenrePartie &&
                WinRelationGroupeComposante::ExisteComposanteDuGroupe(R, GenrePartie, r));
      return false;
    });
  const auto tous = [](std::uint8_t, std::uint32_t) { return true; };
  if (mode == 2 && (!MasquerClasses || !MasquerGroupes))
    // The group name of the main teacher's link stands for the classes.
    Completer(cours, {GenreGroupe, GenreClasse, GenrePartie}, tous, [&](TContenuBloc& c) {
      // With a group name on the teacher's link, the name becomes the content's text and the false
      // answer keeps groups, classes and parts from being added beside it.
      if (!AvecNomsDeGroupe || c.GenrePrincipal != GenreProfesseur) return true;
      const std::string nom = NomGroupeDe(cours, c.RessourcePrincipale);
      if (nom.empty()) return true;
      c.Texte = nom;
      return false;
    });
  // Rooms are added for mode 3 alone; mode 2 is a room's page, which has no need to name rooms.
  if (mode == 3 && !MasquerSalles) Completer(cours, {GenreSalle}, tous);
  if (AvecNomsDeGroupe) {
    // A content whose teacher is not named names the printed resource's.
    const std::vector<std::uint32_t> siens = Accompagnants(cours, g, R, WinDomaine::AnneeComplete)[0];
    const std::uint32_t n = Xi::NombreArticles(TableContenusBlocs);
    for (std::uint32_t numero = 1; numero <= n; ++numero) {
      if (!Xi::AllerA(TableContenusBlocs, numero)) continue;
      // Contents whose main resource is a teacher kept from view are the ones completed; the
      // others are left as they are.
      if (TableContenusBlocs->GenrePrincipal != GenreProfesseur ||
          TableContenusBlocs->AfficherPrincipale)
        continue;
      for (std::uint32_t p : siens) Ajouter(GenreProfesseur, p);
      Xi::Modifier(TableContenusBlocs);
    }
  }
  // Comes after the completions, since it prunes what they add, and before the student's parts,
  // some of which it would remove from the lists.
  Nettoyer(cours, g, R);
  // A student's page names the parts of his that take the course.
  if (EleveImprime > 0 && !MasquerGroupes) {
    // The year's parts are taken, not those of the period, and each content of the store receives
    // them.
    const std::vector<std::uint32_t> siennes = PartiesDeLEleve(cours, WinDomaine::AnneeComplete);
    const std::uint32_t n = Xi::NombreArticles(TableContenusBlocs);
    for (std::uint32_t numero = 1; numero <= n && !siennes.empty(); ++numero) {
      if (!Xi::AllerA(TableContenusBlocs, numero)) continue;
      for (std::uint32_t sienne : siennes) Ajouter(GenrePartie, sienne);
      Xi::Modifier(TableContenusBlocs);
    }
  }
}

}  // namespace

std::int32_t ValeurPonderationNeutre() {
  // PonderationAffichee compares a weighting with this value, so the two must be in the same unit.
  return Times::Reglages().SaisieEnMinutes ? 60 : WinPonderation::ValeurNeutre;
}

void InitialiserContenus() {
  // The texts are registered here, before MarqueDeLaPlace asks for their translations.
  Traduction::AjouterTextes(TextesContenus);
  // All these options go back to false, so whoever prints sets its own afterwards. MasquerMatiere
  // is not among them and keeps its value.
  MasquerPonderation = MasquerSite = MasquerLibelle = MasquerAlternance =
      SeulementRessourcePrincipale = MasquerProfesseurs = MasquerClasses = MasquerGroupes =
          MasquerSalles = AvecNomsDeGroupe = GroupesParParties = false;
}

void CreerContenusBlocs() {
  // Contents already held are discarded, arrays included, so calling this again starts from an
  // empty store.
  LibererContenusBlocs();
  Xi::Creer(TableContenusBlocs, 0, static_cast<std::uint32_t>(sizeof(TContenuBloc)), 2);
  if (!TableContenusBlocs) return;
  TContenuBloc* e = TableContenusBlocs;
  Xi::DefinirIndex(TableContenusBlocs, 1, 2, false);
  // A segment is declared by the address of its field in the buffer and its size in bytes; both
  // have to follow the record if a field changes type. Index 1 sorts by main resource and index 2
  // by reference number.
  Xi::DefinirSegment(TableContenusBlocs, 1, 1, &e->GenrePrincipal, 1, Comparai::ComparaisonCaracteres);
  Xi::DefinirSegment(TableContenusBlocs, 1, 2, &e->RessourcePrincipale, 4,
                     Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(TableContenusBlocs, 2, 1, false);
  Xi::DefinirSegment(TableContenusBlocs, 2, 1, &e->NumeroRenvoi, 4, Comparai::ComparaisonCardinaux);
}
void LibererContenusBlocs() { DetruireStore(TableContenusBlocs); }

void CreerLignesCours() {
  LibererLignesCours();
  Xi::Creer(TableLignesCours, 0, static_cast<std::uint32_t>(sizeof(TContenuBloc)), 1);
  if (!TableLignesCours) return;
  TContenuBloc* e = TableLignesCours;
  // Read through this index, the lines come grouped by reference, then by week, day and starting
  // place, and for the same place by main resource.
  Xi::DefinirIndex(TableLignesCours, 1, 6, false);
  Xi::DefinirSegment(TableLignesCours, 1, 1, &e->NumeroRenvoi, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(TableLignesCours, 1, 2, &e->Semaine, 1, Comparai::ComparaisonCaracteres);
  Xi::DefinirSegment(TableLignesCours, 1, 3, &e->Jour, 4, Comparai::ComparaisonEntiers);
  Xi::DefinirSegment(TableLignesCours, 1, 4, &e->Debut, 4, Comparai::ComparaisonEntiers);
  Xi::DefinirSegment(TableLignesCours, 1, 5, &e->GenrePrincipal, 1, Comparai::ComparaisonCaracteres);
  Xi::DefinirSegment(TableLignesCours, 1, 6, &e->RessourcePrincipale, 4,
                     Comparai::ComparaisonCardinaux);
}
void LibererLignesCours() { DetruireStore(TableLignesCours); }

bool GenreAfficheDansBloc(std::uint8_t Genre) {
  switch (Genre) {
    // Teachers count as shown even when hidden if group names are in use, because those names come
    // from the teachers' links.
    case GenreProfesseur: return !MasquerProfesseurs || AvecNomsDeGroupe;
    case GenreClasse: return !MasquerClasses;
    // One option governs groups and parts together.
    case GenreGroupe: case GenrePartie: return !MasquerGroupes;
    case GenreSalle: return !MasquerSalles;
    default: return true;
  }
}

bool ChoisirRessourcePrincipale(const std::vector<std::uint32_t> (&Ressources)[5],
                                std::uint8_t& Genre, std::uint32_t& Ressource) {
  // The first genre of the order that has a resource gives its first one. On a class's page with a
  // teacher and a room, the teacher is chosen; without a teacher or a group, class or part, the
  // room is. On a room's page rooms are not candidates.
  std::vector<std::uint8_t> ordre;
  if (GenreImprime != GenreProfesseur && !Ressources[GenreProfesseur].empty())
    ordre = {GenreProfesseur};
  else if (GenreImprime == GenreProfesseur)
    ordre = {GenreGroupe, GenreClasse, GenrePartie, GenreSalle};
  else if (GenreImprime == GenreSalle)
    ordre = {GenreGroupe, GenreClasse, GenrePartie};
  else
    ordre = {GenreGroupe, GenreClasse, GenrePartie, GenreSalle};
  for (std::uint8_t g : ordre)
    if (!Ressources[g].empty()) {
      Genre = g;
      Ressource = Ressources[g].front();
      return true;
    }
  // The two outputs are left untouched here, which is why callers set them to 0 beforehand.
  return false;
}

void AjouterNomAuBloc(std::uint8_t Genre, std::uint32_t Ressource) {
  if (!TableContenusBlocs) return;
  TContenuBloc& c = *TableContenusBlocs;
  const std::string nom = NomDe(Genre, Ressource);
  // Groups, classes and parts share one text of names, while teachers and rooms have their own.
  ShortString<255>& noms = Genre == GenreProfesseur ? c.Professeurs
                           : Genre == GenreSalle    ? c.Salles
                                                    : c.Classes;
  noms = noms.str() + nom + " ";
  // The space after the name counts: a name of 6 characters adds 7. The main resource's own
  // length, added by DefinirPrincipale, has no space.
  c.LongueurNoms += static_cast<std::int32_t>(nom.size()) + 1;
}

void ConstruireContenuBloc(std::uint32_t Cours) {
  // Without a current block there is nothing for NouveauContenu to copy from.
  if (!TableBlocsJour || Xi::NumeroCourant(TableBlocsJour) == 0) return;
  if (!TableContenusBlocs) CreerContenusBlocs();
  // The printed genre and resource are replaced below while the contents are built, since the
  // functions called read them directly; these copies serve to put them back.
  const std::uint8_t genre = GenreImprime;
  const std::int32_t ressource = RessourceImprimee;
  TUniteTable* u = genre <= GenreSalle ? WinRessource::UniteRessource(static_cast<TGenreRessource>(genre))
                                       : nullptr;
  // Leaves before the printed resource has been touched, so there is nothing to restore.
  if (!u || !u->Handle() || ressource <= 0) return;
  TGardePosition garde(*u);
  u->AllerA(static_cast<std::uint32_t>(ressource));
  // For a student, the part of his that takes the course is printed.
  if (EleveImprime > 0)
    if (const std::uint32_t partie = PartieDeLEleveDansLeCours(Cours)) {
      GenreImprime = GenrePartie;
      RessourceImprimee = static_cast<std::int32_t>(partie);
    }
  switch (GenreImprime) {
    case GenreProfesseur: ContenusProfesseur(Cours); break;
    case GenreGroupe: case GenreClasse: ContenusRessource(Cours, 3, 0); break;
    case GenreSalle: ContenusRessource(Cours, 2, 0); break;
    case GenrePartie: {
      const auto partie = static_cast<std::uint32_t>(RessourceImprimee);
      // A part's page is built as its class's page. The part's number is passed along so that the
      // class's other parts are not added.
      GenreImprime = GenreClasse;
      RessourceImprimee = static_cast<std::int32_t>(WinRessource::ClassePartieDeClasse(partie));
      ContenusRessource(Cours, 3, partie);
      break;
    }
    default: break;
  }
  if (EleveImprime > 0) return;  // the part found stays printed
  // Without this, the next block of a part's page would be built as if its class were the printed
  // resource.
  GenreImprime = genre;
  RessourceImprimee = ressource;
}

std::uint32_t MatiereAffichee() {
  if (!TableContenusBlocs || Xi::NumeroCourant(TableContenusBlocs) == 0) return 0;
  const TContenuBloc& c = *TableContenusBlocs;
  // Outside the actualised week, or when absences cannot be asked for, the content keeps its
  // planned subject.
  if (!SemaineActualisee || !Services.AbsencesALaPlace || !TableBlocsJour) return c.Matiere;
  const TBlocJour& b = *TableBlocsJour;
  // Absences are asked for at the content's first place, and that answer holds for the whole
  // content.
  const TAbsencesALaPlace a = Services.AbsencesALaPlace(b.Cours, c.Debut);
  bool remplace = false;
  for (const auto& [absent, remplacant] : a.Absents) {
    // On a teacher's page the replacing subject matters only if he is himself the substitute in a
    // block marked as a replacement. On other pages any real substitute is enough; codes are zero
    // or below.
    if (GenreImprime == GenreProfesseur)
      remplace = remplace || ((c.GenreBloc == 5 || c.GenreBloc == 7) &&
                              remplacant == static_cast<std::int64_t>(RessourceImprimee));
    else
      remplace = remplace || remplacant > 0;
  }
  // A replacing subject that is missing or is the default one does not displace the planned
  // subject.
  if (remplace && a.MatiereRemplacement != 0 &&
      a.MatiereRemplacement != WinMatiere::NumeroMatiereParDefaut())
    return a.MatiereRemplacement;
  return c.Matiere;
}

void CopierLignesCours() {
  if (!TableContenusBlocs) return;
  if (!TableLignesCours) CreerLignesCours();
  const std::uint32_t n = Xi::NombreArticles(TableContenusBlocs);
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    // Going by rank of index 1 visits the contents in the order of their main resource.
    if (!Xi::AllerAuRang(TableContenusBlocs, 1, rang)) continue;
    if (TableContenusBlocs->NumeroRenvoi == 0) continue;
    TContenuBloc l = *TableContenusBlocs;
    // The line gets the subject to be displayed, which in the actualised week may be the replacing
    // one; the content itself is not changed.
    l.Matiere = MasquerMatiere ? 0 : MatiereAffichee();
    // The line names the substitute in place of the absent teacher, except on a teacher's page. A
    // code of zero or below leaves the absent teacher's number.
    if (SemaineActualisee && GenreImprime != GenreProfesseur &&
        l.GenrePrincipal == GenreProfesseur && Services.AbsencesALaPlace && TableBlocsJour)
      for (const auto& [absent, remplacant] :
           Services.AbsencesALaPlace(TableBlocsJour->Cours, l.Debut).Absents)
        if (absent == l.RessourcePrincipale && remplacant > 0)
          l.RessourcePrincipale = static_cast<std::uint32_t>(remplacant);
    // The copy takes arrays of its own (CopierListe allocates them).
    for (TListeNumeros& liste : l.Autres) {
      // A plain copy of the record points to the content's arrays. Sharing them would have both
      // stores free the same memory when they are destroyed.
      TListeNumeros copie{};
      Traces::CopierListe(liste, copie);
      liste = copie;
    }
    *TableLignesCours = l;
    if (!Xi::Inserer(TableLignesCours))
      for (TListeNumeros& liste : l.Autres) Traces::LibererListe(liste);
  }
}

void NomGroupeDuLien(std::uint32_t Cours, std::uint32_t Professeur, std::string& Texte,
                     const std::string& TexteBloc) {
  // Counts the links of teachers in the selected weeks. With fewer than two, the group name would
  // distinguish nothing and is not added.
  std::uint32_t liens = 0;
  for (std::uint32_t n : R::RelationsDuCours(Cours, GenreProfesseur))
    if (!(R::Unite().Valeur(n, &TRelationCoursRessource::DomaineRelation) *
          WinDomaine::SemainesSelectionnees)
             .Vide())
      ++liens;
  if (liens < 2) return;
  const std::string nom = NomGroupeDe(Cours, Professeur);
  // A name the block already shows is not repeated; otherwise it follows the text after a space.
  if (!nom.empty() && nom != TexteBloc) Texte += " " + nom;
}

// ---- The actualised week

namespace {

// The mark of one place of a block.
struct TMarquePlace {
  bool Retiree = false;  // the place is taken off the block
  // Values given by MarqueDeLaPlace: 1 ordinary; 2 outside the establishment; 4 study hall; 5
  // replacement seen from a group, class, part or room; 6 the printed teacher absent, or a
  // colleague's cancellation; 7 the printed teacher as substitute; 8 one of several co-teachers
  // absent, without a text.
  std::uint8_t Genre = 1;
  std::string Texte;
  std::uint32_t Couleur = Blanc;
  std::uint32_t Matiere = 0;  // the replacing subject (0: the block's)
  // An absent teacher and his replacement, or its code, have the same rank in the two lists.
  std::vector<std::uint32_t> Absents, Remplacements;
};

// An unknown subject, or number 0, is given silver so that the block still has a colour.
std::uint32_t CouleurDeMatiere(std::uint32_t matiere) {
  if (matiere == 0 || !WinMatiere::Unite().Handle() || !WinMatiere::Unite().Existe(matiere))
    return Argent;
  return static_cast<std::uint32_t>(WinMatiere::CouleurMatiereMatiere(matiere));
}

std::string NomProfesseur(std::uint32_t professeur) { return NomDe(GenreProfesseur, professeur); }

// The printed teacher keeps the course in the actualised week through his
// own link with it in that week: a name found in a text of the course's
// teachers would keep him in a colleague's course whose name begins as his.
bool ProfesseurDuCoursCetteSemaine(std::uint32_t cours, std::uint32_t professeur) {
  for (std::uint32_t n : R::RelationsDuCours(cours, GenreProfesseur)) {
    TRelationCoursRessource l{};
    if (R::Unite().CopierArticle(n, &l) && l.Ressource == professeur &&
        !(l.DomaineRelation * WinDomaine::SemainesSelectionnees).Vide())
      return true;
  }
  return false;
}

TMarquePlace MarqueDeLaPlace(std::uint32_t cours, std::int32_t place, bool coEnseignement,
                             std::uint32_t couleurMatiere) {
  TMarquePlace m;
  const TAbsencesALaPlace a =
      Services.AbsencesALaPlace ? Services.AbsencesALaPlace(cours, place) : TAbsencesALaPlace{};
  for (const auto& [absent, remplacant] : a.Absents) {
    m.Absents.push_back(absent);
    // Codes of zero or below pass through the unsigned type and are recovered by a cast, as
    // RemplacantInconnu does.
    m.Remplacements.push_back(static_cast<std::uint32_t>(remplacant));
  }
  const std::uint32_t couleur =
      a.MatiereRemplacement != 0 ? CouleurDeMatiere(a.MatiereRemplacement) : couleurMatiere;
  const bool professeur = GenreImprime == GenreProfesseur;
  const auto T = static_cast<std::uint32_t>(RessourceImprimee);
  const std::string bloc = "FicBlocs";
  // Without an absence the place stays ordinary, but a printed teacher with no link in the
  // selected weeks loses it, which takes it off the block.
  if (a.Absents.empty()) {
    if (professeur && !ProfesseurDuCoursCetteSemaine(cours, T)) m.Retiree = true;
    m.Couleur = couleurMatiere;
    return m;
  }
  // Finds the first absence whose replacement is the given code; the result must be compared with
  // the end before it is used.
  const auto code = [&](std::int64_t c) {
    return std::find_if(a.Absents.begin(), a.Absents.end(),
                        [&](const auto& e) { return e.second == c; });
  };
  if (professeur) {
    const auto absent = std::find_if(a.Absents.begin(), a.Absents.end(),
                                     [&](const auto& e) { return e.first == T; });
    const auto remplace = std::find_if(a.Absents.begin(), a.Absents.end(), [&](const auto& e) {
      return e.second == static_cast<std::int64_t>(T);
    });
    m.Couleur = couleurMatiere;
    // The order of the tests is the priority. The teacher's own absence comes first, then a
    // co-teacher's cancellation or study hall, with the colleague named in brackets, and last his
    // role as substitute. If none applies, the place stays ordinary.
    if (absent != a.Absents.end()) {
      m.Genre = 6;
      m.Couleur = Blanc;
      m.Texte = Traduction::Traduire(bloc + "Absent");
    } else if (coEnseignement && code(RemplacementAnnule) != a.Absents.end()) {
      m.Genre = 6;
      m.Couleur = Blanc;
      m.Texte = Traduction::Traduire(bloc + "Annule") + " (" +
                NomProfesseur(code(RemplacementAnnule)->first) + ")";
    } else if (coEnseignement && code(RemplacementPermanence) != a.Absents.end()) {
      m.Genre = 4;
      m.Couleur = Blanc;
      m.Texte = Traduction::Traduire(bloc + "Permanence") + " (" +
                NomProfesseur(code(RemplacementPermanence)->first) + ")";
    } else if (remplace != a.Absents.end()) {
      m.Genre = 7;
      m.Couleur = couleur;
      m.Matiere = a.MatiereRemplacement;
      // The text is cut to 40, the size of the block's TexteMarque.
      m.Texte = (Traduction::Traduire(bloc + "Remplacement") + " " +
                 Traduction::Traduire(bloc + "DE") + " " + NomProfesseur(remplace->first))
                    .substr(0, 40);
    }
    return m;
  }
  m.Couleur = couleurMatiere;
  const bool remplacant = std::any_of(a.Absents.begin(), a.Absents.end(),
                                      [](const auto& e) { return e.second > 0; });
  // For other pages the order is: cancellation in co-teaching, study hall, substitute, a single
  // missing co-teacher, and then outside the establishment for whatever remains.
  if (coEnseignement && code(RemplacementAnnule) != a.Absents.end()) {
    m.Genre = 2;
    m.Texte = Traduction::Traduire(bloc + "HorsEtablissement");
  } else if (code(RemplacementPermanence) != a.Absents.end()) {
    m.Genre = 4;
    m.Texte = Traduction::Traduire(bloc + "Permanence");
  } else if (remplacant) {
    m.Genre = 5;
    m.Couleur = couleur;
    m.Matiere = a.MatiereRemplacement;
    m.Texte = Traduction::Traduire(bloc + "Remplacement");
  } else if (coEnseignement && a.Absents.size() == 1) {
    // The course goes on with the other teachers, so no text is set and RunsIdentiques treats the
    // place as ordinary.
    m.Genre = 8;
  } else {
    m.Genre = 2;
    m.Texte = Traduction::Traduire(bloc + "HorsEtablissement");
  }
  return m;
}

// A place continues the run: the same kind and the same data, or both
// ordinary.
bool RunsIdentiques(const TMarquePlace& run, const TMarquePlace& place) {
  // Kinds 1 and 8 run together: places of kinds 1, 8, 1 form one run, which keeps the mark of its
  // first place.
  const auto ordinaire = [](std::uint8_t g) { return g == 0 || g == 1 || g == 8; };
  if (ordinaire(run.Genre) && ordinaire(place.Genre)) return true;
  if (run.Genre != place.Genre) return false;
  // On a teacher's page the lists are compared for kind 7 alone: two replacements of different
  // colleagues must not merge, as the text names the colleague.
  if (GenreImprime == GenreProfesseur)
    return run.Genre != 7 ||
           (run.Remplacements == place.Remplacements && run.Absents == place.Absents);
  // On other pages the substitutes must agree for every kind that is not ordinary, and for kind 5
  // the absent teachers too.
  return run.Remplacements == place.Remplacements &&
         (run.Genre != 5 || run.Absents == place.Absents);
}

void EcrireRun(TBlocJour& b, const TMarquePlace& m, std::int32_t debut, std::int32_t longueur,
               const std::vector<std::uint32_t>& absents,
               const std::vector<std::uint32_t>& remplacements) {
  b.Debut = debut;
  b.Longueur = longueur;
  b.Genre = m.Genre;
  b.TexteMarque = m.Texte;
  b.Couleur = m.Couleur;
  // A replacing subject overrides the block's; without one, or with subjects hidden, the block's
  // subject stays.
  if (m.Matiere != 0 && !MasquerMatiere) b.Matiere = m.Matiere;
  // The block passed in is a copy and still points to the original's arrays; new lists keep the
  // runs from writing into them.
  Traces::InitialiserListe(b.Absents);
  Traces::InitialiserListe(b.Remplacements);
  for (std::uint32_t n : absents) Traces::AjouterEnFin(n, b.Absents);
  for (std::uint32_t n : remplacements) Traces::AjouterEnFin(n, b.Remplacements);
}

}  // namespace

void MarquesActualisees(std::uint32_t Cours) {
  if (!SemaineActualisee || !TableBlocsJour || Xi::NumeroCourant(TableBlocsJour) == 0) return;
  // The number is kept because insertions change the current record, and the block has to be found
  // again at the end.
  const std::uint32_t numero = Xi::NumeroCourant(TableBlocsJour);
  const TBlocJour bloc = *TableBlocsJour;
  const std::int32_t P = std::max(PlacesDuJour(), 1);
  const std::int32_t jour = bloc.Debut / P;
  // The block is cut to the printed places of its day. With 20 places a day, printed places 5 up
  // to 9 excluded, and a block of 6 places from 44, the day is 2 and places 45 to 48 are kept.
  const std::int32_t premiere = std::max(bloc.Debut, jour * P + PremierePlace);
  const std::int32_t derniere = std::min(bloc.Debut + bloc.Longueur - 1, jour * P + FinPlaces - 1);
  const bool coEnseignement = WinCours::EstCoEnseignementCours(Cours);
  const std::uint32_t couleurMatiere =
      CouleurDeMatiere(WinCours::Unite().Valeur(Cours, &TCours::Matiere));
  // The runs: their first place, length, mark and arrays.
  struct TRun {
    std::int32_t Debut, Longueur;
    TMarquePlace Marque;
    // These lists gather the entries of all the run's places, while Marque keeps those of the
    // first. RunsIdentiques compares with Marque, since the gathered lists grow longer than those
    // of a single place.
    std::vector<std::uint32_t> Absents, Remplacements;
  };
  std::vector<TRun> runs;
  bool coupe = true;  // a taken-off place ends the run before it
  for (std::int32_t place = premiere; place <= derniere; ++place) {
    TMarquePlace m = MarqueDeLaPlace(Cours, place, coEnseignement, couleurMatiere);
    if (m.Retiree) {
      coupe = true;
      continue;
    }
    // With places 10, 11 and 13 ordinary and 12 taken off, the result is a run of two places from
    // 10 and a run of one from 13.
    if (!coupe && !runs.empty() && RunsIdentiques(runs.back().Marque, m)) {
      TRun& r = runs.back();
      ++r.Longueur;
      // Both lists are extended by the same place, so ranks still correspond. The same teacher
      // appears once per place: absent for three places, he has three entries.
      r.Absents.insert(r.Absents.end(), m.Absents.begin(), m.Absents.end());
      r.Remplacements.insert(r.Remplacements.end(), m.Remplacements.begin(),
                             m.Remplacements.end());
    } else {
      runs.push_back({place, 1, m, m.Absents, m.Remplacements});
    }
    coupe = false;
  }
  // The deletion below acts on the current record, so the block is made current again first.
  Xi::AllerA(TableBlocsJour, numero);
  if (runs.empty()) {
    // Every place taken off: the teacher no longer has the course.
    Xi::Supprimer(TableBlocsJour);
    return;
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    // Every run starts from a copy of the original block and so keeps its course, week and lane.
    TBlocJour b = bloc;
    const TRun& r = runs[i];
    EcrireRun(b, r.Marque, r.Debut, r.Longueur, r.Absents, r.Remplacements);
    // The first run takes over the original record and its number; the following ones become new
    // records.
    if (i == 0) {
      Xi::AllerA(TableBlocsJour, numero);
      *TableBlocsJour = b;
      Xi::Modifier(TableBlocsJour);
    } else {
      *TableBlocsJour = b;
      if (!Xi::Inserer(TableBlocsJour)) {
        // A run that could not be stored has no record to hold its arrays, so they are freed here.
        Traces::LibererListe(b.Absents);
        Traces::LibererListe(b.Remplacements);
      }
    }
  }
  // The caller finds its block current again, now reduced to the first run.
  Xi::AllerA(TableBlocsJour, numero);
}

}  // namespace zem::WinPrUtl
