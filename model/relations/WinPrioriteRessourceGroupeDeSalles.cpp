/*
 * Keeps, for each room that stands for several, ranked lists of the teachers and classes whose
 * courses use it. A rebuild walks the links from the room to its courses, gathers the resources
 * found there, compares them with the stored records and rewrites these only if the two sets
 * differ, so that the order already given survives. The table description supplies the indexes
 * this relies on, the checks, and the merge steps that place incoming priorities after those of
 * the target. Much of the code reads the table's single current-record buffer, whose content
 * changes whenever the table moves.
 */
#include "model/relations/WinPrioriteRessourceGroupeDeSalles.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "framework/Format.h"
#include "framework/Garde.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinPrioriteRessourceGroupeDeSalles {

namespace {

using TPriorite = TPrioriteRessourceGroupeDeSalles;
using TDomaine = TypeDomaineHebdomadaire;
namespace RCR = WinRelationCoursRessource;
constexpr TDomaine AnneeComplete = TDomaine::Intervalle(1, 52);
constexpr std::uint8_t GenreSalle = 4, GenrePartie = 3;
constexpr const char* NomSalle = "SALLE";
// The names the dumps give the genres.
constexpr const char* NomsTechniques[] = {"Professeur", "Groupe", "Classe", "PartieDivision",
                                          "Salle"};

// This is a reference into the shared buffer, so it shows another record once the table moves. Use
// Copie for values that must outlast a move.
TPriorite& Priorite() { return *Unite().Tampon(); }

// A text between apostrophes, built by appending.
std::string EntreApostrophes(std::string_view texte) {
  std::string r;
  r.reserve(texte.size() + 2);
  r += '\'';
  r += texte;
  r += '\'';
  return r;
}

TUniteTable* Salles() { return UniteTable::Trouver(NomSalle); }

// Existence is tested before the occurrences are counted, and room 0 is refused outright. A room
// with one occurrence is a simple room and gives false; two or more make it a group.
bool EstGroupeDeSalles(std::uint32_t salle) {
  TUniteTable* s = Salles();
  return s && salle != 0 && s->Existe(salle) &&
         RCR::NombreDOccurencesRessource(GenreSalle, salle) > 1;
}

// The priorities of a group for a genre, in priority order.
std::vector<std::uint32_t> Collecter(std::uint32_t groupe, std::uint8_t genre) {
  // The first lambda fills the two leading segments of the key and the second ends the run when
  // either changes; the third segment, the priority, gives the order. Only record numbers are
  // returned, so a caller may move or delete records while going through them.
  return Unite().NumerosDeLaCle(
      IndexPriorite,
      [&](TPriorite& p) {
        p.GroupeDeSalles = groupe;
        p.GenreRessource = genre;
      },
      [&](const TPriorite& p) { return p.GroupeDeSalles == groupe && p.GenreRessource == genre; });
}

TPriorite Copie(std::uint32_t numero) {
  TPriorite p{};
  Unite().CopierArticle(numero, &p);
  return p;
}

// The highest priority of each (group, genre) of the target, taken before a
// merge adds to them.
std::map<std::pair<std::uint32_t, std::uint8_t>, std::uint32_t> PrioritesMax;

// Places one incoming record, already in the buffer, and returns its number in the target, or 0
// when its room is no group there. Outside mode 3 every priority of a list is shifted by the same
// amount: if the target's highest is 4, incoming 1 and 2 become 6 and 7, which keeps their order
// and puts them after the existing ones. A resource the group already lists is found again through
// the unique index instead of being added twice.
std::uint32_t PlacerPourFusion(std::uint32_t, const TContexteFusion& contexte) {
  TPriorite& p = Priorite();
  if (!EstGroupeDeSalles(p.GroupeDeSalles)) return 0;
  if (contexte.ModeDemande != 3) {
    const auto it = PrioritesMax.find({p.GroupeDeSalles, p.GenreRessource});
    // A group without priorities of that genre in the target keeps the source's order.
    if (it != PrioritesMax.end()) p.Priorite += it->second + 1;
  }
  return Unite().InsererOuRetrouver(IndexRessource);
}

TDescriptionTable Description() {
  TDescripteur<TPriorite> t(NomTable, CodeTable, "PrioriteRessourceGroupeDeSalles",
                            "PrioriteRessourceGroupeDeSalles",
                            "la PrioriteRessourceGroupeDeSalles");
  t.Modificateur(ChampPriorite, &TPriorite::Priorite);
  // A group's lists are a use of the group (bit 0x200 of its mask).
  t.Reference(&TPriorite::GroupeDeSalles, "NumeroGroupeDeSalles", NomSalle,
              {.NonVerifiee = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = WinSalle::BitPriorites});
  // Only teachers and classes are listed.
  t.ReferenceSelonGenre(&TPriorite::Ressource, "NumeroRessource", &TPriorite::GenreRessource,
                        {{GenreProfesseur, "PROFESSEUR"}, {GenreClasse, "CLASSE"}},
                        {.NonVerifiee = true, .Suppression = TSuppression::Supprimer});
  // A teacher's places in the lists are a use of the teacher (bit 25 of its
  // mask).
  TEffetSuppression professeur;
  professeur.Etape = "UtilisationPROFESSEUR";
  professeur.Cible = "PROFESSEUR";
  professeur.Bit = 25;
  t.EffetSuppression(&TPriorite::Ressource, std::move(professeur));
  // The genre takes one byte at 12; bytes 13 to 15 are written as zeros so that the priority
  // starts at 16 and the record ends at 20, which is TailleFichier.
  t.Disposition(TailleFichier)
      .Champ(&TPriorite::Ident, 0)
      .Champ(&TPriorite::GroupeDeSalles, 4)
      .Champ(&TPriorite::Ressource, 8)
      .Champ(&TPriorite::GenreRessource, 12)
      .Zeros(13, 3)
      .Champ(&TPriorite::Priorite, 16);
  t.Index(IndexRessource, true)
      .Segment(&TPriorite::GroupeDeSalles, Comparai::ComparaisonCardinaux)
      .Segment(&TPriorite::GenreRessource, Comparai::ComparaisonCaracteres)
      .Segment(&TPriorite::Ressource, Comparai::ComparaisonCardinaux);
  // Not unique, so two resources of one list may hold the same priority without an insertion being
  // refused.
  t.Index(IndexPriorite, false)
      .Segment(&TPriorite::GroupeDeSalles, Comparai::ComparaisonCardinaux)
      .Segment(&TPriorite::GenreRessource, Comparai::ComparaisonCaracteres)
      .Segment(&TPriorite::Priorite, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "Salle", &TPriorite::GroupeDeSalles)
      .Decrire(4, "Ressource", &TPriorite::Ressource)
      .DecrireTexte(5, "GenreRessource",
                    [](const TPriorite& p) {
                      return EntreApostrophes(
                          p.GenreRessource < 5 ? NomsTechniques[p.GenreRessource] : "???");
                    })
      .DecrireTexte(6, "PrioriteRessource", [](const TPriorite& p) {
        return EntreApostrophes(std::to_string(p.Priorite));
      });
  t.D.ChampsIdentification = {0};
  t.D.ChampsLibelle = {0};
  t.D.Initialiser = [](void* a) { static_cast<TPriorite*>(a)->GenreRessource = GenreClasse; };
  // The genre tested here must stay the one set by Initialiser just above, or a freshly
  // initialised record would no longer count as default. The priority plays no part.
  t.D.EstParDefaut = [](const void* a) {
    const auto* p = static_cast<const TPriorite*>(a);
    return p->GroupeDeSalles == 0 && p->Ressource == 0 && p->GenreRessource == GenreClasse;
  };
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    return VerifierGroupePrioriteCourante(corriger, signaler) &&
           VerifierRessourcePrioriteCourante(corriger, signaler);
  };
  t.D.PlacerPourFusion = &PlacerPourFusion;
  // Records the highest priorities before any incoming record is placed; if they were read during
  // the merge, the shift would grow with each insertion. The guard selects the target base for the
  // walk and restores the previous one on leaving. A new map entry starts at 0, so priorities 1, 4
  // and 2 leave 4, and returning false keeps the walk going. Mode 3 needs no maxima because its
  // priorities are not shifted.
  t.D.VerifierFusion = [](TNetXi&, TNetXi&, TContexteFusion& contexte) {
    PrioritesMax.clear();
    if (contexte.ModeDemande == 3) return true;
    TGarde<std::int32_t> cible(NetBase::BaseCourante, contexte.BaseCible);
    Unite().Parcourir(IndexRessource, [] {
      const TPriorite& p = Priorite();
      std::uint32_t& m = PrioritesMax[{p.GroupeDeSalles, p.GenreRessource}];
      m = std::max(m, p.Priorite);
      return false;
    });
    return true;
  };
  t.D.ApresFusion = [](TNetXi&, TNetXi&, TContexteFusion&) { PrioritesMax.clear(); };
  return std::move(t).Description();
}

}  // namespace

TTableDe<TPrioriteRessourceGroupeDeSalles>& Unite() {
  static TTableDe<TPrioriteRessourceGroupeDeSalles> unite(Description());
  return unite;
}

bool AllerALaPriorite(std::uint32_t groupe, std::uint8_t genre, std::uint32_t ressource) {
  return Unite().AllerALaCle(IndexRessource, [&](TPriorite& p) {
    p.GroupeDeSalles = groupe;
    p.GenreRessource = genre;
    p.Ressource = ressource;
  });
}

// A zero group or resource skips its existence check, while a non-zero one is refused if its table
// cannot be found. The priority is stored as given, with no check that it is free or follows the
// others, so the caller must number the list.
bool CreerPriorite(std::uint32_t groupe, std::uint32_t ressource, std::uint8_t genre,
                   std::uint32_t priorite) {
  if (groupe != 0 && !(Salles() && Salles()->Existe(groupe))) return false;
  if (ressource != 0) {
    TUniteTable* u = RCR::UniteDuGenre(genre);
    if (!u || !u->Existe(ressource)) return false;
  }
  return Unite().Creer([&](void* a) {
    auto* p = static_cast<TPriorite*>(a);
    p->GroupeDeSalles = groupe;
    p->Ressource = ressource;
    p->GenreRessource = genre;
    p->Priorite = priorite;
  });
}

// ---------------------------------------------------------------------------
// Rebuilding the lists

namespace {

using TAssociation = std::map<std::uint32_t, TDomaine>;  // resource -> weeks

// Toutes decides which records the group must have; Listes decides which resources are handed back
// to the caller. Every key of Listes is also in Toutes, since both are filled in the same step.
struct TCollecte {
  TAssociation Toutes[2];  // teachers, classes
  TAssociation Listes[2];  // those of the courses that count for the lists
};

// Everything but a teacher falls in slot 1, so other genres must be filtered out or turned into a
// class before this is called.
int RangGenre(std::uint8_t genre) { return genre == GenreProfesseur ? 0 : 1; }

// The teachers and classes (a part as its class) tied to the courses of the
// group's links, with the weeks of each.
void CollecterRessources(std::uint32_t groupe, bool avecListes, const TDomaine& w,
                         bool extraitsSeulement, TCollecte& c) {
  RCR::ParcourirCoursDeRessource(
      GenreSalle, groupe, WinCours::Enseignement,
      [&](void*) {
        const TCours& cours = *WinCours::Unite().Tampon();
        const std::uint32_t numeroCours = WinCours::Unite().NumeroCourant();
        if (cours.Parente == WinCours::CoursPereDeFils) return false;
        // The product of two week sets is their intersection, so a course with no potential week
        // from 1 to 52 is passed over.
        if ((cours.DomainePotentiel * AnneeComplete).Vide()) return false;
        // Decided per course: a course outside the displayed period still keeps its resources in
        // the stored lists, but does not bring them into the caller's.
        const bool pourListes =
            avecListes && cours.DansDomaine && (!extraitsSeulement || cours.EstExtrait);
        // Taken by value, because the inner walk also goes through links and may move the buffer
        // this is read from.
        const TDomaine semainesLien = RCR::Unite().Tampon()->DomaineRelation;
        RCR::ParcourirRessourcesDuCours(
            numeroCours,
            [&](RCR::TInfosRessourceParcourue& infos) {
              std::uint8_t genre = OctetDe(infos.Genre);
              std::uint32_t numero = infos.Numero;
              if (genre != GenreProfesseur && genre != GenreClasse && genre != GenrePartie)
                return false;
              const TDomaine semaines =
                  RCR::SemainesRessourceDansCours(genre, numero, numeroCours, semainesLien);
              // The conversion comes after the weeks are computed, since these belong to the part
              // and not to its class. Parts of one class then share an entry: weeks 1 to 10 for
              // one and 5 to 20 for another give the class 1 to 20. A part without a class is
              // dropped.
              if (genre == GenrePartie) {
                genre = GenreClasse;
                numero = WinPartieDeClasse::ClassePartieDeClasse(numero);
                if (numero == 0) return false;
              }
              const int g = RangGenre(genre);
              c.Toutes[g][numero] += semaines;
              if (pourListes) c.Listes[g][numero] += semaines * w;
              return false;
            },
            nullptr, true, false, false, semainesLien);
        return false;
      },
      nullptr, true, true, true, AnneeComplete);
}

}  // namespace

void MettreAJourPrioritesDuGroupe(std::uint32_t groupe, TListeNumeros* professeurs,
                                  TListeNumeros* classes, const TypeDomaineHebdomadaire& w,
                                  bool extraitsSeulement) {
  // With no handle on the table the function leaves at once, and the caller's lists are left as
  // they were.
  if (!Unite().Handle()) return;
  // Collecting moves the current course and the current link; these guards put both back on
  // return, so a caller in the middle of its own walk is not disturbed.
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeLiens(RCR::Unite());
  TCollecte c;
  CollecterRessources(groupe, professeurs || classes, w, extraitsSeulement, c);
  const std::uint8_t genres[2] = {GenreProfesseur, GenreClasse};
  std::vector<std::uint32_t> gardees[2];
  TListeNumeros existantes;
  Traces::InitialiserListe(existantes);
  bool change = false;
  // Compares stored and collected resources for each genre. A stored resource no longer found sets
  // change; if all are found, a difference in size reveals newcomers, as with 2 stored and 3
  // collected. Equal sizes then mean equal sets, because the unique index rules out a resource
  // stored twice.
  for (int g = 0; g < 2; ++g) {
    const std::vector<std::uint32_t> numeros = Collecter(groupe, genres[g]);
    for (std::uint32_t n : numeros) {
      const TPriorite p = Copie(n);
      if (c.Toutes[g].count(p.Ressource))
        gardees[g].push_back(p.Ressource);
      else
        change = true;
      Traces::InsererTrie(n, existantes);
    }
    if (numeros.size() != c.Toutes[g].size()) change = true;
  }
  std::vector<std::uint32_t> ordre[2];
  for (int g = 0; g < 2; ++g) {
    // Kept resources come first in their stored order, then the newcomers by ascending number, the
    // order of the map. Stored 9, 4, 7 against collected 3, 4, 7, 12 gives 4, 7, 3, 12.
    ordre[g] = gardees[g];
    for (const auto& [ressource, semaines] : c.Toutes[g])
      if (std::find(gardees[g].begin(), gardees[g].end(), ressource) == gardees[g].end())
        ordre[g].push_back(ressource);
  }
  if (change) {
    // The old records must go first, or the unique index would refuse each resource that is kept.
    // Both genres are rewritten even if only one changed, because existantes holds the records of
    // both, and ranks restart at 1 for each. When nothing changed, records keep their numbers and
    // priorities.
    SupprimerPriorites(existantes);
    for (int g = 0; g < 2; ++g) {
      std::uint32_t rang = 0;
      for (std::uint32_t r : ordre[g]) CreerPriorite(groupe, r, genres[g], ++rang);
    }
  }
  Traces::LibererListe(existantes);
  TListeNumeros* listes[2] = {professeurs, classes};
  for (int g = 0; g < 2; ++g) {
    if (!listes[g]) continue;
    // Resources are appended to what the list already contains. The order is the one just
    // computed, whether or not the records were rewritten.
    for (std::uint32_t r : ordre[g])
      if (c.Listes[g].count(r)) Traces::AjouterEnFin(r, *listes[g]);
  }
}

void MettreAJourPrioritesDuGroupeCourant() {
  if (TUniteTable* s = Salles())
    MettreAJourPrioritesDuGroupe(s->NumeroCourant(), nullptr, nullptr, AnneeComplete, false);
}

void SignalerChangementRessourceCours(std::uint32_t, std::uint8_t, std::uint32_t, std::uint32_t) {}

// ---------------------------------------------------------------------------
// Walks

bool ParcourirPrioritesDuGroupe(std::uint32_t groupe, const std::function<bool(void*)>& action,
                                void* donnees) {
  // The filter looks at the group alone, so teachers and classes are both visited.
  return Unite().Parcourir(
      0, [&] { return action(donnees); }, [groupe] { return Priorite().GroupeDeSalles == groupe; });
}

bool ParcourirPrioritesDuGroupeCourant(const std::function<bool(void*)>& action, void* donnees) {
  TUniteTable* s = Salles();
  return s && ParcourirPrioritesDuGroupe(s->NumeroCourant(), action, donnees);
}

bool ParcourirPrioritesDeLaRessource(std::uint8_t genre, std::uint32_t ressource,
                                     const std::function<bool(void*)>& action, void* donnees) {
  // Genre and number are tested together, since teacher 5 and class 5 are different resources.
  return Unite().Parcourir(
      0, [&] { return action(donnees); },
      [genre, ressource] {
        return Priorite().GenreRessource == genre && Priorite().Ressource == ressource;
      });
}

bool ParcourirPrioritesDeLaRessourceCourante(std::uint8_t genre,
                                             const std::function<bool(void*)>& action,
                                             void* donnees) {
  TUniteTable* u = RCR::UniteDuGenre(genre);
  return u && ParcourirPrioritesDeLaRessource(genre, u->NumeroCourant(), action, donnees);
}

std::vector<std::uint32_t> RessourcesDuGroupe(std::uint32_t groupe, std::uint8_t genre) {
  std::vector<std::uint32_t> r;
  for (std::uint32_t n : Collecter(groupe, genre)) r.push_back(Copie(n).Ressource);
  return r;
}

// The result of the deletion is dropped on purpose of the walk: returning false lets it reach the
// remaining records even when one could not be deleted.
bool SupprimerPrioriteCouranteAction(void*) {
  SupprimerPrioriteCourante(false);
  return false;
}

// Here the walk receives the deletion's own result, so it ends at the first one that returns true.
bool SupprimerPrioriteCouranteResultat(void*) { return SupprimerPrioriteCourante(false); }

// Other genres, simple rooms and a null donnees are passed over without stopping the walk. Nothing
// filters duplicates: a room visited twice is added twice.
bool AjouterGroupeDeSallesAction(std::uint8_t genre, std::uint32_t numero, void* donnees) {
  if (genre == GenreSalle && donnees && EstGroupeDeSalles(numero))
    static_cast<std::vector<std::uint32_t>*>(donnees)->push_back(numero);
  return false;
}

// ---------------------------------------------------------------------------
// Checks

bool VerifierGroupePrioriteCourante(bool corriger, bool signaler) {
  // The group reference is declared NonVerifiee, so this rule judges it: the default room is
  // refused, as is a room that has fallen back to a single occurrence.
  return Unite().VerifierRegle(
      "NumeroGroupeDeSalles incorrect pour la PrioriteRessourceGroupeDeSalles ", {0},
      [] {
        const std::uint32_t g = Priorite().GroupeDeSalles;
        TUniteTable* s = Salles();
        return s && g != s->NumeroParDefaut() && EstGroupeDeSalles(g);
      },
      {}, corriger, signaler);
}

bool VerifierRessourcePrioriteCourante(bool corriger, bool signaler) {
  // The number is looked up in the table of the record's own genre. Unlike CreerPriorite, this
  // makes no exception for zero.
  return Unite().VerifierRegle(
      "NumeroRessource incorrect pour la PrioriteRessourceGroupeDeSalles ", {0},
      [] {
        TUniteTable* u = RCR::UniteDuGenre(Priorite().GenreRessource);
        return u && u->Existe(Priorite().Ressource);
      },
      {}, corriger, signaler);
}

void CalculerPrioritesDuGroupe(std::uint32_t groupe) {
  MettreAJourPrioritesDuGroupe(groupe, nullptr, nullptr, AnneeComplete, false);
}

void SupprimerPrioritesDuGroupe(std::uint32_t groupe) {
  // Deleting during the walk works because the record numbers are collected before the first
  // action runs.
  ParcourirPrioritesDuGroupe(groupe, &SupprimerPrioriteCouranteAction, nullptr);
}

void Initialiser() {
  Unite().Reinitialiser();
  // Drops maxima that would remain if a merge had not reached ApresFusion.
  PrioritesMax.clear();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinPrioriteRessourceGroupeDeSalles
