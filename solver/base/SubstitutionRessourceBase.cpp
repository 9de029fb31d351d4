#include "solver/base/SubstitutionRessourceBase.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/repartition/WinRepar.h"
#include "model/resources/WinSalle.h"
#include "solver/base/JournalCalcul.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "store/Xi.h"

namespace zem::SubstitutionRessourceBase {

namespace {

namespace R = WinRelationCoursRessource;

// Where a course stood before its links were rewritten.
struct TEmplacementCours {
  TSemaines Semaines = 0;
  std::int32_t Place = 0;
  std::uint8_t Etat = 0;
  std::uint8_t Periode = 0;
  bool Extrait = false;
};

TEmplacementCours EmplacementDuCours(const TCours& k) {
  return {Hebdo::DepuisDomaine(k.DomainePotentiel), k.Place, k.Etat, k.Periode, k.EstExtrait};
}

TRelationCoursRessource Lien(std::uint32_t lien) {
  R::Unite().AllerA(lien);
  return *R::Unite().Tampon();
}

TCours Cours(std::uint32_t cours) {
  WinCours::Unite().AllerA(cours);
  return *WinCours::Unite().Tampon();
}

// The weeks of the periods of the course's calendar that the weeks meet.
TSemaines Periodes(std::uint32_t cours, TSemaines semaines) {
  TGardePosition garde(WinCours::Unite());
  return Hebdo::DepuisDomaine(WinPeriode::SemainesDesPeriodesRencontrees(Hebdo::EnDomaine(semaines),
                                                                         Cours(cours).Calendrier));
}

// The weeks on which the link has a replacement.
TSemaines SemainesRemplacees(const TSubstitutionRessources& s, std::uint32_t lien) {
  TSemaines w = 0;
  Hebdo::PourChaque(s.SemainesSubstitution & Hebdo::Annee, [&](int semaine) {
    if (s.Substitut(lien, Hebdo::Seule(semaine)) > 0) w |= Hebdo::Seule(semaine);
  });
  return w;
}

void AjouterSemaines(std::uint32_t lien, TSemaines d) {
  const TRelationCoursRessource l = Lien(lien);
  const TSemaines w = Hebdo::DepuisDomaine(l.DomaineRelation);
  if ((w | d) != w) R::ModifierDomaineRelationCourante(Hebdo::EnDomaine(w | d));
}

// The first link of the course to the resource (any weeks); 0 when none.
std::uint32_t LienVers(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  for (const std::uint32_t l : R::RelationsDuCours(cours, genre))
    if (Lien(l).Ressource == ressource) return l;
  return 0;
}

// The link widened by D, and a child's parent's link to the same resource.
void EtendreRelation(std::uint32_t lien, TSemaines d) {
  const TRelationCoursRessource l = Lien(lien);
  AjouterSemaines(lien, d);
  const TCours c = Cours(l.Cours);
  if (c.Parente == CoursFils)
    if (const std::uint32_t p = LienVers(c.CoursPere, l.GenreRessource, l.Ressource); p != 0)
      AjouterSemaines(p, d);
}

// D taken from the link; a link left with no week is deleted. The same for
// a child's parent's link to the same resource.
void RetirerSemaines(TSubstitutionRessources& s, std::uint32_t lien, TSemaines d) {
  auto retirer = [&](std::uint32_t numero) {
    const TRelationCoursRessource l = Lien(numero);
    const TSemaines w = Hebdo::DepuisDomaine(l.DomaineRelation) & ~d;
    if (w != 0) {
      R::ModifierDomaineRelationCourante(Hebdo::EnDomaine(w));
    } else {
      R::SupprimerRelationCourante(true, l.GenreRessource != R::Salle);
      s.AssocierRessource(numero, 0);
    }
  };
  const TRelationCoursRessource l = Lien(lien);
  const TCours c = Cours(l.Cours);
  retirer(lien);
  if (c.Parente == CoursFils)
    if (const std::uint32_t p = LienVers(c.CoursPere, l.GenreRessource, l.Ressource); p != 0)
      retirer(p);
}

// A link of the course to s for D, tied to the same resource as the link it
// replaces; a child's parent gets D on its link to s. The precisions tying
// that resource to the former one move to s.
void CreerRelationSubstituee(TSubstitutionRessources& s, const TCours& c, std::uint32_t cours,
                             std::uint32_t ressource, std::uint32_t associee,
                             std::uint32_t ancienne, TSemaines d, std::uint8_t genre) {
  if (!R::CreerRelation(cours, ressource, genre, Hebdo::EnDomaine(d))) return;
  const std::uint32_t nouveau = R::Unite().NumeroCourant();
  if (c.Parente == CoursFils) {
    if (const std::uint32_t p = LienVers(c.CoursPere, genre, ressource); p != 0) {
      AjouterSemaines(p, d);
    } else {
      R::CreerRelation(c.CoursPere, ressource, genre, Hebdo::EnDomaine(d));
    }
  }
  s.AssocierRessource(nouveau, associee);
  if (associee == 0) return;
  const std::uint32_t porteur = c.Parente == CoursFils ? c.CoursPere : cours;
  TGardePosition garde(WinPrecision::Unite());
  std::vector<TPrecision> deplacees;
  WinPrecision::ParcourirPrecisionsDuCours(
      porteur,
      [&](void*) {
        const TPrecision& p = *WinPrecision::Unite().Tampon();
        if (p.Professeur == associee && p.GenreRessource == genre && p.Ressource == ancienne)
          deplacees.push_back(p);
        return false;
      },
      nullptr);
  for (const TPrecision& p : deplacees) {
    WinPrecision::CreerPrecision(p.RelationCoursRessource, p.Cours, p.Professeur, ressource, genre);
    if (WinPrecision::ExistePrecision(p.RelationCoursRessource, genre, ancienne))
      WinPrecision::SupprimerPrecision(WinPrecision::Unite().NumeroCourant());
  }
}

// One link's weeks moved to the links of its replacements.
void DeplacerLien(TSubstitutionRessources& s, std::uint32_t lien, std::uint32_t filtre,
                  std::set<std::uint32_t>& salles) {
  const TRelationCoursRessource l = Lien(lien);
  const std::uint32_t associee = s.RessourceAssociee(lien);
  const std::uint8_t g = l.GenreRessource;
  const std::uint32_t r = l.Ressource;
  if (g == R::Salle) salles.insert(r);
  if (filtre != 0 && l.Cours != filtre) return;
  const TCours c = Cours(l.Cours);
  const TSemaines w = Hebdo::DepuisDomaine(c.DomainePotentiel) & s.SemainesSubstitution &
                      Hebdo::DepuisDomaine(WinPreference::InfosBaseCourante().SemainesAnnee) &
                      SemainesRemplacees(s, lien);
  if (w == 0) return;
  auto vers = [&](std::uint32_t nouvelle, TSemaines d, bool memeAssociee) {
    std::uint32_t existant = 0;
    for (const std::uint32_t x : R::RelationsDuCours(l.Cours, g))
      if (x != lien && Lien(x).Ressource == nouvelle &&
          (!memeAssociee || s.RessourceAssociee(x) == associee)) {
        existant = x;
        break;
      }
    if (existant != 0) {
      EtendreRelation(existant, d & ~Hebdo::DepuisDomaine(Lien(existant).DomaineRelation));
    } else {
      CreerRelationSubstituee(s, c, l.Cours, nouvelle, associee, r, d, g);
    }
    if (g == R::Salle) salles.insert(nouvelle);
  };
  if (const std::int32_t unique = s.Substitut(lien, w); unique > 0) {
    if (static_cast<std::uint32_t>(unique) == r) return;
    const TSemaines d = s.SemainesSubstitution & Periodes(l.Cours, w);
    vers(static_cast<std::uint32_t>(unique), d, true);
    RetirerSemaines(s, lien, d);
    return;
  }
  TSemaines reste = w;
  while (reste != 0) {
    const int semaine = Hebdo::Premiere(reste);
    const std::int32_t nouvelle = s.Substitut(lien, Hebdo::Seule(semaine));
    if (nouvelle <= 0 || static_cast<std::uint32_t>(nouvelle) == r) {
      reste &= ~Hebdo::Seule(semaine);
      continue;
    }
    const TSemaines d = s.SemainesSubstitution & Periodes(l.Cours, Hebdo::Seule(semaine));
    reste &= ~(d | Hebdo::Seule(semaine));
    vers(static_cast<std::uint32_t>(nouvelle), d, false);
    const bool reste_lien = R::Unite().Existe(lien);
    if (reste_lien) RetirerSemaines(s, lien, d);
    if (!R::Unite().Existe(lien)) break;
  }
}

// The courses sharing the current course's group identifier, itself first.
std::vector<std::uint32_t> CoursDeMemeIdentifiant(std::uint32_t cours) {
  std::vector<std::uint32_t> liste{cours};
  if (!WinCours::AllerAuCours(cours)) return liste;
  WinCours::ParcourirCoursDeMemeIdentifiant(
      [&] {
        liste.push_back(WinCours::Unite().NumeroCourant());
        return false;
      },
      false);
  return liste;
}

// The link of a course that matches a link of another: same genre and
// resource, same rank among the links to that resource; 0 when none.
std::uint32_t LienHomologue(std::uint32_t lien, std::uint32_t copie) {
  const TRelationCoursRessource l = Lien(lien);
  std::size_t rang = 0;
  for (const std::uint32_t x : R::RelationsDuCours(l.Cours, l.GenreRessource)) {
    if (x == lien) break;
    if (Lien(x).Ressource == l.Ressource) ++rang;
  }
  for (const std::uint32_t x : R::RelationsDuCours(copie, l.GenreRessource))
    if (Lien(x).Ressource == l.Ressource && rang-- == 0) return x;
  return 0;
}

// The replacements of a course's links given to the matching links of a
// copy, on the copy's weeks within E: the one common to F when F is not
// empty, else week by week.
void CopierSubstitutions(TSubstitutionRessources& s, std::uint32_t cours, std::uint32_t copie,
                         TSemaines f, TSemaines e) {
  for (const std::uint32_t lien : R::RelationsDuCours(cours)) {
    if (!s.AUneEntree(lien)) continue;
    const std::uint32_t homologue = LienHomologue(lien, copie);
    if (homologue == 0) continue;
    const TSemaines w = Hebdo::DepuisDomaine(Cours(copie).DomainePotentiel) & e &
                        Hebdo::DepuisDomaine(Lien(homologue).DomaineRelation);
    s.DefinirSubstitut(homologue, Hebdo::Annee, 0);
    if (f != 0) {
      const std::int32_t commun = s.Substitut(lien, f);
      s.DefinirSubstitut(homologue, w, commun > 0 ? static_cast<std::uint32_t>(commun) : 0);
    } else {
      Hebdo::PourChaque(w & Hebdo::Annee, [&](int semaine) {
        const std::int32_t v = s.Substitut(lien, Hebdo::Seule(semaine));
        s.DefinirSubstitut(homologue, Hebdo::Seule(semaine),
                           v > 0 ? static_cast<std::uint32_t>(v) : 0);
      });
    }
    s.AssocierRessource(homologue, s.RessourceAssociee(lien));
  }
}

using TEmplacements = std::map<std::uint32_t, TEmplacementCours>;

// The copies a split made (the courses now sharing the identifier that did
// not before) take the replacements of the course outside its weeks and its
// saved placement.
void ReprendreCopies(TSubstitutionRessources& s, std::uint32_t cours,
                     const std::vector<std::uint32_t>& avant, TSemaines gardees,
                     TEmplacements& emplacements, TEmplacements& enfants,
                     std::uint32_t exclue = 0) {
  const TCours c = Cours(cours);
  for (const std::uint32_t k : CoursDeMemeIdentifiant(cours)) {
    if (k == exclue || std::ranges::find(avant, k) != avant.end()) continue;
    CopierSubstitutions(s, cours, k, 0, Hebdo::Annee & ~gardees);
    const TCours copie = Cours(k);
    TEmplacements& cible = copie.Parente == CoursFils ? enfants : emplacements;
    const TEmplacements& source = c.Parente == CoursFils ? enfants : emplacements;
    if (const auto e = source.find(cours); e != source.end()) {
      TEmplacementCours x = e->second;
      if (copie.Periode == WinFrequence::SemaineAB) x.Periode = WinFrequence::SemaineAB;
      cible[k] = x;
    }
    if (copie.Parente == CoursFils && c.Parente == CoursFils &&
        !emplacements.contains(copie.CoursPere))
      if (const auto e = emplacements.find(c.CoursPere); e != emplacements.end())
        emplacements[copie.CoursPere] = e->second;
  }
}

// One split at most, true when a course was split: a course that must stay
// whole per period (a parent, a child, a course with precisions) whose link
// changes room between periods is split by periods; an every-week course
// whose link takes one room on the weeks A and another on the weeks B
// becomes a course of the weeks A and a copy of the weeks B.
bool Decouper(TSubstitutionRessources& s, std::uint32_t filtre, TEmplacements& emplacements,
              TEmplacements& enfants) {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  const TSemaines annee = Hebdo::DepuisDomaine(p.SemainesAnnee);
  const TSemaines semainesA = Hebdo::DepuisDomaine(p.SemainesQ1);
  const TSemaines semainesB = Hebdo::DepuisDomaine(p.SemainesQ2);
  for (const std::uint32_t lien : s.Liens()) {
    if (!R::Unite().Existe(lien)) continue;
    const std::uint32_t cours = Lien(lien).Cours;
    if ((filtre != 0 && cours != filtre) || !WinCours::Unite().Existe(cours)) continue;
    const TSemaines w = s.SemainesSubstitution & SemainesRemplacees(s, lien);
    if (w == 0 || s.Substitut(lien, w) > 0) continue;
    const TCours c = Cours(cours);
    WinCours::AllerAuCours(cours);
    const bool precisions = WinPrecision::NombreDePrecisionsDuCoursCourant() > 0;
    TSemaines reste = w;
    while (reste != 0) {
      const int i = Hebdo::Premiere(reste);
      const TSemaines d = s.SemainesSubstitution & annee & Periodes(cours, Hebdo::Seule(i));
      reste &= ~(d | Hebdo::Seule(i));
      const TSemaines a = d & semainesA, b = d & semainesB;
      if (reste != 0 && (c.Parente != CoursSimple || precisions)) {
        const std::vector<std::uint32_t> avant = CoursDeMemeIdentifiant(cours);
        WinCours::AllerAuCours(cours);
        WinAffDomaine::ScinderCoursCourant(Hebdo::EnDomaine(d));
        ReprendreCopies(s, cours, avant, d, emplacements, enfants);
        s.DefinirSubstitut(lien, reste, 0);
        return true;
      }
      const std::int32_t surA = s.Substitut(lien, a & w);
      const std::int32_t surB = s.Substitut(lien, b & w);
      if (surA <= 0 || surB <= 0) return false;
      if (c.Periode != WinFrequence::SemaineAB || surA == surB || c.Parente == CoursFils) continue;
      // Weeks A to the course, weeks B to a copy at the same place.
      const std::vector<std::uint32_t> avant = CoursDeMemeIdentifiant(cours);
      WinCours::AllerAuCours(cours);
      WinAffDomaine::ScinderCoursCourant(Hebdo::EnDomaine(d));
      WinCours::AllerAuCours(cours);
      WinCours::ModifierPeriodeCoursCourant(WinFrequence::SemaineQ);
      // A fortnightly course now: its automatic alternation follows its new
      // week kind, and a simple course loses a distribution mode that needs
      // every week.
      if (WinCours::AllerAuCours(cours) && WinCours::Unite().Tampon()->AlternanceAutomatique)
        WinCours::AppliquerAlternanceAutomatiqueCoursCourant();
      if (WinCours::AllerAuCours(cours) && c.Parente == CoursSimple) WinRepar::AnnulerModeImpossible();
      WinMAJRessource::MarquerRessourcesDuCoursDe(cours);
      WinCours::AllerAuCours(cours);
      TEmplacementCours e =
          emplacements.contains(cours) ? emplacements[cours] : EmplacementDuCours(c);
      e.Periode = WinFrequence::SemaineA;
      emplacements[cours] = e;
      bool fait = false;
      WinCours::AllerAuCours(cours);
      const std::uint32_t copie = WinCours::DupliquerCoursSurSemaines(
          std::nullopt, Hebdo::EnDomaine(d), false, false, fait);
      if (copie == 0) return false;
      CopierSubstitutions(s, cours, copie, b & w, d);
      TEmplacementCours eb = e;
      eb.Periode = WinFrequence::SemaineB;
      emplacements[copie] = eb;
      ReprendreCopies(s, cours, avant, d, emplacements, enfants, copie);
      const TSemaines potentiel = Hebdo::DepuisDomaine(Cours(cours).DomainePotentiel);
      for (const std::uint32_t x : R::RelationsDuCours(cours)) {
        if (!s.AUneEntree(x)) continue;
        const std::int32_t commun = s.Substitut(x, a & w);
        s.DefinirSubstitut(x, Hebdo::Annee, 0);
        s.DefinirSubstitut(x, potentiel & d & Hebdo::DepuisDomaine(Lien(x).DomaineRelation),
                           commun > 0 ? static_cast<std::uint32_t>(commun) : 0);
      }
      // The copy shares the course's group identifier, as the course unit
      // gives one.
      if (WinCours::AllerAuCours(copie)) {
        WinCours::Unite().Tampon()->IdentifiantCours = c.IdentifiantCours;
        Xi::Modifier(WinCours::Unite().Handle());
      }
      return true;
    }
  }
  return false;
}

// The merging of equivalent courses held off while the links are rewritten,
// taken up again once (also when the rewriting throws).
class TCompactageSuspendu {
 public:
  TCompactageSuspendu() { WinCompactageCours::SuspendreCompactage(); }
  ~TCompactageSuspendu() { Reprendre(); }
  TCompactageSuspendu(const TCompactageSuspendu&) = delete;
  TCompactageSuspendu& operator=(const TCompactageSuspendu&) = delete;
  void Reprendre() {
    if (repris_) return;
    repris_ = true;
    WinCompactageCours::ReprendreCompactage(false);
  }

 private:
  bool repris_ = false;
};

// The substitution's changes, the courses placed back where they were and
// the priorities of the room groups concerned brought up to date; the
// caller's journal takes them back when one was refused.
void Substituer(TSubstitutionRessources& s, std::uint32_t filtre) {
  TCompactageSuspendu suspension;
  // The courses taken off the grid on the weeks of the periods replaced; a
  // child's weeks are its parent's.
  std::map<std::uint32_t, TSemaines> principaux;
  std::map<std::uint32_t, TSemaines> enfants;
  const std::vector<std::uint32_t> liens = s.Liens();
  for (const std::uint32_t lien : liens) {
    if (!R::Unite().Existe(lien)) continue;
    const std::uint32_t cours = Lien(lien).Cours;
    if (!WinCours::Unite().Existe(cours)) continue;
    const TSemaines p = Periodes(cours, s.SemainesSubstitution & SemainesRemplacees(s, lien));
    const TCours c = Cours(cours);
    if (c.Parente == CoursFils) {
      enfants[cours] |= p;
      principaux[c.CoursPere] |= p;
    } else {
      principaux[cours] |= p;
    }
  }
  // The resources that lose weeks: their occupancies go stale with those of
  // the resources that take them (marked once the links moved).
  for (const std::uint32_t lien : liens)
    if (R::Unite().Existe(lien)) {
      const TRelationCoursRessource l = Lien(lien);
      WinMAJRessource::MarquerRessource(l.GenreRessource, l.Ressource);
    }
  std::map<std::uint32_t, TEmplacementCours> emplacements;
  std::map<std::uint32_t, TEmplacementCours> emplacementsEnfants;
  std::set<std::uint32_t> salles;
  for (const auto& [cours, semaines] : principaux) {
    if (!WinCours::AllerAuCours(cours)) continue;
    TEmplacementCours e = EmplacementDuCours(*WinCours::Unite().Tampon());
    e.Semaines = semaines;
    emplacements.emplace(cours, e);
    WinCours::PlacerCoursCourant(NonPlace, e.Extrait, Hebdo::EnDomaine(semaines), e.Periode,
                                 WinCours::PlaceNonPlace());
  }
  for (const auto& [cours, semaines] : enfants)
    if (WinCours::AllerAuCours(cours))
      emplacementsEnfants.emplace(cours, EmplacementDuCours(*WinCours::Unite().Tampon()));
  // Courses whose links change room between periods (when they must stay
  // whole) or between weeks A and B are split first, one at a time.
  for (int garde = 0; garde < 10000 && Decouper(s, filtre, emplacements, emplacementsEnfants);
       ++garde) {
  }
  for (const std::uint32_t lien : s.Liens())
    if (R::Unite().Existe(lien)) DeplacerLien(s, lien, filtre, salles);

  // The courses placed back where they were.
  for (const auto& [cours, e] : emplacementsEnfants) {
    if (!WinCours::AllerAuCours(cours)) continue;
    WinCours::PlacerCoursCourant(e.Etat, e.Extrait, Hebdo::EnDomaine(e.Semaines), e.Periode,
                                 e.Place);
  }
  for (const auto& [cours, e] : emplacements) {
    if (!WinCours::AllerAuCours(cours)) continue;
    const TSemaines w =
        e.Semaines & Hebdo::DepuisDomaine(WinCours::Unite().Tampon()->DomainePotentiel);
    WinCours::PlacerCoursCourant(e.Etat, e.Extrait, Hebdo::EnDomaine(w), e.Periode, e.Place);
  }
  for (const auto& [cours, e] : emplacements)
    if (WinCours::Unite().Existe(cours)) WinMAJRessource::MarquerRessourcesDuCoursDe(cours);
  for (const auto& [cours, e] : emplacementsEnfants)
    if (WinCours::Unite().Existe(cours)) WinMAJRessource::MarquerRessourcesDuCoursDe(cours);
  suspension.Reprendre();
  std::vector<std::uint32_t> compacter;
  for (const auto& [cours, e] : emplacements)
    if (WinCours::Unite().Existe(cours) && Cours(cours).Parente != CoursFils)
      compacter.push_back(cours);
  WinCompactageCours::CompacterCours(compacter);
  // The priorities of the room groups concerned, over the whole year.
  for (const std::uint32_t salle : salles) {
    if (!WinSalle::Unite().Existe(salle)) continue;
    WinSalle::Unite().AllerA(salle);
    if (WinSalle::Unite().Tampon()->NombreDOccurences != 1)
      WinPrioriteRessourceGroupeDeSalles::MettreAJourPrioritesDuGroupe(
          salle, nullptr, nullptr, Hebdo::EnDomaine(Hebdo::Annee), false);
  }
}

}  // namespace

bool Appliquer(TSubstitutionRessources& s, std::uint32_t filtre) {
  TGardePosition gardeLiens(R::Unite());
  TGardePosition gardePrecisions(WinPrecision::Unite());
  TGardePosition gardeCours(WinCours::Unite());
  // Every change of the substitution is one change of the base: a change
  // refused on the way (or an error) takes them all back, the courses
  // standing where they stood.
  TJournalCalcul journal;
  try {
    Substituer(s, filtre);
  } catch (...) {
    journal.Annuler();
    throw;
  }
  if (!journal.ChangementRefuse()) return true;
  journal.Annuler();
  return false;
}

}  // namespace zem::SubstitutionRessourceBase
