/*
 * Duplicates a simple course once for each teacher link after the first and rotates the links'
 * groups, so that over the original and its copies each teacher link gets each set of groups.
 * CommandePermuterGroupes checks the course, asks for confirmation and reports a refusal;
 * DupliquerEtPermuterGroupes checks again and does the writing. Links without a single
 * identifiable group are named first, then each copy is made from the one before it and shifted by
 * one link. A refused write leads to the copies being deleted and the former names written back.
 */
#include "features/meetings/WinPermutationGroupes.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "model/repartition/WinRepar.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinPermutationGroupes {

namespace {

namespace C = WinCours;
namespace RCR = WinRelationCoursRessource;
namespace P = WinPrecision;
using Traduction::Traduire;

// CleMessage, the command and the refusal use these keys as literals, so a key has to change in
// both places. Initialiser registers the table.
const Traduction::TTexte Textes[] = {
    {"FicMenusMenuPermuterGroupesTraitementImpossible", "Traitement impossible"},
    {"FicMenusMenuPermuterGroupesImpossibleCours",
     "Seul un cours simple, en répartition simple et enseigné par au moins deux professeurs sur "
     "la période affichée peut être dupliqué en permutant ses groupes."},
    {"FicMenusMenuPermuterGroupesImpossiblePeriode",
     "Le cours doit avoir lieu exactement sur les semaines de la période affichée."},
    {"FicMenusMenuPermuterGroupesImpossibleCloture",
     "Le cours a lieu sur des semaines d'une période clôturée."},
    {"FicMenusMenuPermuterGroupesImpossiblePrecision",
     "Chaque professeur du cours doit être précisé sur des groupes, des classes ou des parties "
     "de classe."},
    {"FicMenusMenuPermuterGroupesConfirmation1",
     "Le cours va être dupliqué une fois pour chacun de ses autres professeurs, chaque copie "
     "donnant à chaque professeur les groupes du professeur précédent."},
    {"FicMenusMenuPermuterGroupesConfirmation2", "Confirmez-vous la duplication du cours ?"},
    {"WinPermutationGroupesRefus",
     "La duplication est annulée : la base a refusé de modifier les groupes d'un cours. Le cours "
     "est resté tel qu'il était."},
};

// Intersected with a link's weeks, it tells whether the link is active at all during the year.
constexpr TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);

void AjouterTrie(std::vector<std::uint32_t>& v, std::uint32_t n) {
  const auto it = std::lower_bound(v.begin(), v.end(), n);
  if (it == v.end() || *it != n) v.insert(it, n);
}

std::vector<std::uint32_t> LiensProfesseursSur(std::uint32_t cours, const TypeDomaineHebdomadaire& w) {
  std::vector<std::uint32_t> liens;
  const auto vue = RCR::Unite().Vue();
  for (const std::uint32_t n : RCR::RelationsDuCours(cours, 0)) {
    const TRelationCoursRessource* l = vue.Si(n);
    if (l && !(l->DomaineRelation * w).Vide()) liens.push_back(n);
  }
  // Ordered by teacher, then by link number. The rotation works on positions in this list, and a
  // copy's links have numbers of their own, so the teacher has to come first for the order to hold
  // from copy to copy.
  std::sort(liens.begin(), liens.end(), [&](std::uint32_t a, std::uint32_t b) {
    return std::make_tuple(vue[a].Ressource, a) < std::make_tuple(vue[b].Ressource, b);
  });
  return liens;
}

// The link's group name becomes `nom` (a name it bears already is kept).
bool EcrireNom(std::uint32_t relation, const std::string& nom) {
  const TRelationCoursRessource* l = RCR::Unite().Vue().Si(relation);
  if (!l) return false;
  // The name is compared after passing through ShortString<16>, not as given. A match counts as
  // success without any write.
  if (l->NomGroupe.str() == ShortString<16>(nom).str()) return true;
  return RCR::ModifierNomGroupeRelation(relation, nom);
}

// The precisions of groups, classes and parts of a link.
std::vector<TPrecision> PrecisionsDuLien(std::uint32_t relation) {
  std::vector<TPrecision> v;
  const auto vue = P::Unite().Vue();
  auto c = vue.Depuis(P::IndexRelation, [&](TPrecision& k) { k.RelationCoursRessource = relation; });
  // The index groups precisions by relation, so the walk ends at the first one of another link.
  // They are returned by value and stay usable once the records are deleted.
  for (; c.Valide() && c->RelationCoursRessource == relation; c.Suivant())
    if (c->GenreRessource >= 1 && c->GenreRessource <= 3) v.push_back(*c);
  return v;
}

// What one link hands to the next during the rotation.
struct TEtatLien {
  std::string Nom;
  std::vector<TPrecision> Precisions;
};

}  // namespace

// The first failing test decides the message the user sees. Teachers are counted on the displayed
// weeks only, so a course with two teachers in the year but one in that period is refused.
int VerifierPermutationGroupes(std::uint32_t cours) {
  const TCours* c = C::Unite().Vue().Si(cours);
  if (!c || c->Parente != 0) return CoursNonSimple;
  const TypeDomaineHebdomadaire periode = WinDomaine::SemainesSelectionnees;
  if (LiensProfesseursSur(cours, periode).size() < 2) return MoinsDeDeuxProfesseurs;
  if (c->ModeRepartition != 1) return RepartitionNonSimple;
  // Equality, not inclusion: a course on weeks 1 to 10 is refused when weeks 1 to 12 are
  // displayed.
  if (!(c->DomainePotentiel == periode)) return HorsPeriode;
  // The closed weeks of the course's calendar, by its rank (0: every calendar).
  const std::uint32_t rang = C::RangCalendrierCours(cours);
  if (rang < WinDomaine::SemainesCloturees.size() &&
      !(c->DomainePotentiel * WinDomaine::SemainesCloturees[rang]).Vide())
    return SemainesCloturees;
  if (ExisteProfesseurSansPrecision(cours)) return ProfesseurSansPrecision;
  return PermutationPossible;
}

// The default text names all the conditions behind the remaining refusals. PermutationPossible
// would also land there, so call this only for a refusal.
const char* CleMessage(int code) {
  switch (code) {
    case HorsPeriode: return "FicMenusMenuPermuterGroupesImpossiblePeriode";
    case SemainesCloturees: return "FicMenusMenuPermuterGroupesImpossibleCloture";
    case ProfesseurSansPrecision: return "FicMenusMenuPermuterGroupesImpossiblePrecision";
    default: return "FicMenusMenuPermuterGroupesImpossibleCours";
  }
}

// The first character of the class name, then the subject's code: class "3A" with subject code
// "MATH" gives "3MATH". Only the first class link active in the year counts, even if its class is
// not found or has no name.
std::string PrefixeNomsGroupes(std::uint32_t cours) {
  std::string t;
  for (const std::uint32_t n : RCR::RelationsDuCours(cours, 2)) {
    const TRelationCoursRessource& l = RCR::Unite().Vue()[n];
    if ((l.DomaineRelation * Annee).Vide()) continue;
    if (const TClasse* c = WinClasse::Unite().Vue().Si(l.Ressource)) {
      const std::string nom = c->Nom.str();
      if (!nom.empty()) t += nom[0];
    }
    break;
  }
  if (const TCours* c = C::Unite().Vue().Si(cours))
    if (const TMatiere* m = WinMatiere::Unite().Vue().Si(c->Matiere)) t += m->Code.str();
  return t;
}

std::string NomGroupeNumerote(const std::string& prefixe, std::uint32_t n) {
  std::string t = prefixe;
  // The G takes the place of the tens digit, so names from 1 to 99 have one length: "3MATHG3",
  // then "3MATH12".
  if (n < 10) t += 'G';
  t += std::to_string(n);
  return t;
}

// A group is recorded itself and also opened into its classes and parts, which join those named
// directly. The result therefore no longer tells which came through a group.
TRessourcesLien RessourcesDuLien(std::uint32_t relation) {
  TRessourcesLien r;
  if (const TRelationCoursRessource* l = RCR::Unite().Vue().Si(relation))
    r.NomGroupe = l->NomGroupe.str();
  for (const TPrecision& p : PrecisionsDuLien(relation)) {
    if (p.GenreRessource == 1) {
      AjouterTrie(r.Groupes, p.Ressource);
      WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
          p.Ressource, [&](std::uint8_t genre, std::uint32_t n) {
            AjouterTrie(genre == 2 ? r.Classes : r.Parties, n);
            return false;
          });
    } else {
      AjouterTrie(p.GenreRessource == 2 ? r.Classes : r.Parties, p.Ressource);
    }
  }
  return r;
}

// A name is enough. Otherwise there must be exactly one group, and removing its components must
// leave no class or part, meaning that the link holds nothing outside that group.
bool EstGroupeUnique(std::uint32_t relation) {
  TRessourcesLien r = RessourcesDuLien(relation);
  if (!r.NomGroupe.empty()) return true;
  if (r.Groupes.size() != 1) return false;
  WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
      r.Groupes.front(), [&](std::uint8_t genre, std::uint32_t n) {
        auto& v = genre == 2 ? r.Classes : r.Parties;
        v.erase(std::remove(v.begin(), v.end(), n), v.end());
        return false;
      });
  return r.Classes.empty() && r.Parties.empty();
}

bool ExisteProfesseurSansPrecision(std::uint32_t cours) {
  for (const std::uint32_t n : LiensProfesseurs(cours)) {
    const TRessourcesLien r = RessourcesDuLien(n);
    // A teacher whose groups have no components counts as having no precision, even though Groupes
    // is not empty.
    if (r.Classes.empty() && r.Parties.empty()) return true;
  }
  return false;
}

std::vector<std::uint32_t> LiensProfesseurs(std::uint32_t cours) {
  return LiensProfesseursSur(cours, Annee);
}

TResultatPermutation DupliquerEtPermuterGroupes(std::uint32_t cours,
                                                std::vector<std::uint32_t>& liste, bool repartir) {
  TResultatPermutation resultat;
  if (VerifierPermutationGroupes(cours) != PermutationPossible) return resultat;
  TGardePosition gardeCours(C::Unite()), gardeLiens(RCR::Unite()), gardePrecisions(P::Unite());
  // What to undo when the store refuses a write: the names given to the
  // course's links, and the copies (their links and precisions go with them).
  std::vector<std::pair<std::uint32_t, std::string>> nomsAvant;
  std::vector<std::uint32_t> copies;
  // Copies go in reverse order of creation, then the former names return. Every refusal happens
  // before liste is touched, so the caller's list stays as it was.
  auto refuser = [&] {
    for (auto it = copies.rbegin(); it != copies.rend(); ++it) C::SupprimerCours(*it, true);
    for (const auto& [lien, nom] : nomsAvant) EcrireNom(lien, nom);
    resultat.Refus = Traduire("WinPermutationGroupesRefus");
    return resultat;
  };

  const std::vector<std::uint32_t> liens = LiensProfesseurs(cours);
  const std::string prefixe = PrefixeNomsGroupes(cours);
  std::uint32_t j = 0;
  // Names are given before copying because the rotation reads them from the copies' own links. The
  // old name is noted before the write, and j advances only for links that need a name, so the
  // numbers have no gaps.
  for (const std::uint32_t lien : liens) {
    if (EstGroupeUnique(lien)) continue;
    nomsAvant.emplace_back(lien, RCR::Unite().Vue()[lien].NomGroupe.str());
    if (!EcrireNom(lien, NomGroupeNumerote(prefixe, ++j))) return refuser();
  }

  // Each copy starts from the previous one, so the shifts add up. With teachers A, B, C holding 1,
  // 2, 3, the first copy gives 3, 1, 2 and the second 2, 3, 1.
  std::uint32_t courant = cours;
  for (std::size_t k = 1; k < liens.size(); ++k) {
    // The duplication takes no course number: the course must be current first, and its weeks are
    // read from the buffer.
    if (!C::AllerAuCours(courant)) return refuser();
    bool fait = false;
    const std::uint32_t copie =
        C::DupliquerCoursSurSemaines(std::nullopt, C::Unite().Tampon()->DomainePotentiel, false,
                                     false, fait);
    if (copie == 0) return refuser();
    copies.push_back(copie);
    const std::vector<std::uint32_t> l = LiensProfesseurs(copie);
    const std::size_t m = l.size();
    // A copy with another number of links could not be rotated position by position.
    if (m != liens.size()) return refuser();
    // Each link's name and groups, taken off, then given to the next link.
    std::vector<TEtatLien> etats(m);
    // Every link is emptied before any is filled; otherwise a link would mix the groups it
    // receives with its own, and those would be passed on.
    for (std::size_t i = 0; i < m; ++i) {
      etats[i].Nom = RCR::Unite().Vue()[l[i]].NomGroupe.str();
      etats[i].Precisions = PrecisionsDuLien(l[i]);
      for (const TPrecision& p : etats[i].Precisions) {
        // ExistePrecision has to come first: it makes the precision current, and NumeroCourant
        // then gives the number to delete.
        if (!P::ExistePrecision(l[i], p.GenreRessource, p.Ressource) ||
            !P::SupprimerPrecision(P::Unite().NumeroCourant()))
          return refuser();
      }
    }
    for (std::size_t i = 0; i < m; ++i) {
      // Adding m - 1 rather than subtracting 1 keeps the unsigned index from wrapping at 0. For m
      // = 3, links 0, 1, 2 take the states of 2, 0, 1.
      const TEtatLien& e = etats[(i + m - 1) % m];
      if (!EcrireNom(l[i], e.Nom)) return refuser();
      const TRelationCoursRessource lien = RCR::Unite().Vue()[l[i]];
      for (const TPrecision& p : e.Precisions) {
        // The precision comes from the previous link, but the teacher is the receiving link's own.
        if (!P::CreerPrecision(l[i], copie, lien.Ressource, p.Ressource, p.GenreRessource))
          return refuser();
        // Acts on the current precision, so it must directly follow the creation.
        if (p.NbRessources != 0 && !P::ModifierNbRessourcesPrecisionCourante(p.NbRessources))
          return refuser();
      }
    }
    courant = copie;
  }
  // liste must arrive in ascending order, since the insertion searches it by halves. Courses it
  // already held are passed on to the distribution with the new ones.
  AjouterTrie(liste, cours);
  for (const std::uint32_t c : copies) AjouterTrie(liste, c);
  if (repartir) WinRepar::LancerRepartition(3, true, true, liste);
  resultat.Fait = true;
  return resultat;
}

// Returns true only when the copies were made. An answer other than Yes, including a closed
// dialog, leaves everything unchanged.
bool CommandePermuterGroupes(std::uint32_t cours, std::vector<std::uint32_t>& liste) {
  const int code = VerifierPermutationGroupes(cours);
  if (code != PermutationPossible) {
    VclDialogue::AfficherMessage(true, Traduire(CleMessage(code)),
                                 Traduire("FicMenusMenuPermuterGroupesTraitementImpossible"),
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  std::string question = Traduire("FicMenusMenuPermuterGroupesConfirmation1");
  question += '\n';
  question += Traduire("FicMenusMenuPermuterGroupesConfirmation2");
  if (VclDialogue::AfficherMessage(true, question, "", gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  const TResultatPermutation r = DupliquerEtPermuterGroupes(cours, liste, true);
  if (!r.Refus.empty())
    VclDialogue::AfficherMessage(true, r.Refus,
                                 Traduire("FicMenusMenuPermuterGroupesTraitementImpossible"),
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
  return r.Fait;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::WinPermutationGroupes
