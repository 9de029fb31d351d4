#include "solver/placement/constraints/WinContraintesOccupation.h"

#include <algorithm>

#include "framework/Assertion.h"

#include "solver/placement/WinValeursPlaces.h"

namespace zem {

namespace WinContraintesOccupation {

int RaisonOccupation(std::uint8_t etat) {
  return etat == Impose ? 49 : etat == ToujoursPose ? 48 : 47;
}

int RaisonLaPlusForte(TRaisons raisons) {
  for (int r : {49, 48, 47})
    if ((raisons & RaisonSeule(r)) != 0) return r;
  return 0;
}

bool EstDeplacable(const TModelePlacement& m, std::uint32_t cours, std::uint32_t evalue,
                   std::int32_t nonUrgenceEvalue, std::int32_t dureeEvalue) {
  if (m.Etat[cours] != Pose || m.Parente[cours] == CoursFils) return false;
  if (!(m.NonUrgence[cours] > nonUrgenceEvalue || m.Duree[cours] <= dureeEvalue)) return false;
  // Each course of the chain is visited once: a chain longer than the
  // courses goes round.
  std::uint32_t pas = m.NombreCours() + 1;
  for (std::uint32_t c = m.CoursDeposePar[cours]; c != 0; c = m.CoursDeposePar[c]) {
    if (c == evalue || c == cours || !m.EstCours(c) || pas-- == 0) return false;
  }
  return true;
}

}  // namespace WinContraintesOccupation

using WinContraintesOccupation::RaisonLaPlusForte;
using WinContraintesOccupation::RaisonOccupation;

// A resource that exists once

bool TContrainteNonSimultaneiteRessource::EstActive(TSemaines semaines) const {
  if (!TContrainteIndirecteCours::EstActive(semaines)) return false;
  if (JeuCours().LieesSansOccupation()) return false;
  const TContexteContraintesCours& c = ContexteCours();
  if (EstClasseOuPartie(c.Genre)) return true;
  return (c.Genre == GenreProfesseur || c.Genre == GenreSalle) &&
         c.Modele().NombreDOccurences(c.Genre, c.Ressource) == 1;
}

void TContrainteNonSimultaneiteRessource::AppliquerAuxCoursLies(
    std::span<const std::uint32_t> liens, TValeursPlaces& valeurs, TSemaines semaines) {
  ValablesConnues_ = false;
  TContrainteIndirecteCours::AppliquerAuxCoursLies(liens, valeurs, semaines);
  ValablesConnues_ = false;
}

TContrainteNonSimultaneiteRessource::TRaisonsEffectives
TContrainteNonSimultaneiteRessource::RaisonsEffectives() const {
  const TContexteContraintesCours& c = ContexteCours();
  const TRaisonsEffectives propres{RaisonOccupation(Impose), RaisonOccupation(ToujoursPose),
                                   RaisonOccupation(Pose), 45};
  // Asked at every walk; the relaxed reasons of an evaluation never hold
  // them but where the set was written directly.
  if ((c.RaisonsAssouplies & (RaisonSeule(propres.Impose) | RaisonSeule(propres.ToujoursPose) |
                              RaisonSeule(propres.Pose) | RaisonSeule(propres.Occupe))) == 0)
    return propres;
  return {c.RaisonEffective(propres.Impose), c.RaisonEffective(propres.ToujoursPose),
          c.RaisonEffective(propres.Pose), c.RaisonEffective(propres.Occupe)};
}

// Inline: the linked courses not found marked all come here.
[[gnu::always_inline]] inline void TContrainteNonSimultaneiteRessource::MarquerEtendue(
    TValeursPlaces& valeurs, TSemaines semaines, std::uint32_t lie, TSemaines v, std::int32_t d,
    std::int32_t f, int r, const TRaisonsEffectives& raisons,
    const TValeursPlaces::TDeuxRaisonsPreparees& preparees) {
  TEtendue* etendue = Etendue(d, f, r);
  if (etendue != nullptr) {
    if (etendue->Generation == Generation_ && (v & ~etendue->Semaines) == 0) {
      ZEM_ASSERT_MSG(MarqueTenue(valeurs, semaines, lie, d, raisons),
                     "a linked course of a span marked finds its starts marked impossible");
      return;
    }
    // Noted before the marks are written, which could otherwise be the
    // span's own fields: nothing of the span stays to be kept across them.
    etendue->Semaines = etendue->Generation == Generation_ ? etendue->Semaines | v : v;
    etendue->Generation = Generation_;
  }
  valeurs.InterdireCouvrantDeuxRaisons(preparees, v, d, r, f);
}

void TContrainteNonSimultaneiteRessource::AppliquerAuCours(TValeursPlaces& valeurs,
                                                           TSemaines semaines, std::uint32_t lie,
                                                           std::int32_t d,
                                                           const TRaisonsEffectives& raisons) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const std::uint8_t etat = m.Etat[lie];
  const int r = raisons.SelonEtat(etat);
  const int occupe = raisons.Occupe;
  const TSemaines propres = m.DomaineDeSemaine(m.Periode[lie]);
  const TSemaines v = semaines & propres;
  const std::int32_t f = d + m.Duree[lie] - 1;
  if (v == 0 || d < 0 || d >= c.Geometrie.PlacesParSemaine) return;
  if ((c.Drapeaux & CoursPlacesDeplacables) != 0 &&
      WinContraintesOccupation::EstDeplacable(m, lie, c.Cours, c.NonUrgence, c.Duree)) {
    const std::int32_t penalite = m.NonUrgence[lie] <= 0 ? m.NonUrgence[lie] : 0;
    valeurs.AjouterCouvrantSemaines(v, d, true, r, {}, penalite, c.Masque, c.Duree, f);
    return;
  }
  const TPermutationEssayee* permutation = JeuCours().Permutation;
  if ((c.Drapeaux & RecherchePermutation) != 0 && permutation != nullptr &&
      permutation->Contient(m.CoursPere[lie])) {
    valeurs.InterdireChevauchements(v, d, true, r, c.Masque, c.Duree, f);
    valeurs.InterdireChevauchements(v, d, true, occupe, c.Masque, c.Duree, f);
    return;
  }
  if (!c.EstPlaceDuJourEvalue(d)) return;
  // Marked by the values' own walk (no diagnostics, no marks of their own),
  // the starts depend on the weeks, the span, the two reasons and the mask
  // only, fewer weeks marking fewer of them; a start once impossible stays
  // so, with its reasons, until the values are reset.
  // The values and the mask are those of the whole walk: once asked, the
  // marks stand for them (noted anew when they did not).
  if (!ValablesConnues_) MarquesValables(valeurs, c, raisons);
  ValablesConnues_ = true;
  ZEM_ASSERT_MSG(MarquesValables(valeurs, c, raisons),
                 "the values and the mask stay those of the marks for the whole walk");
  if (!Rapide_ || lie >= Marques_.Restantes.size()) {
    valeurs.InterdireCouvrantSemainesDeuxRaisons(v, d, r, occupe, c.Masque, c.Duree, f);
    return;
  }
  if (DejaMarque(lie, semaines)) {
    ZEM_ASSERT_MSG(MarqueTenue(valeurs, semaines, lie, d, raisons),
                   "a linked course met again finds its starts marked impossible");
    return;
  }
  MarquerEtendue(valeurs, semaines, lie, v, d, f, r, raisons,
                 valeurs.PreparerDeuxRaisons(occupe, c.Masque, c.Duree));
  // The weeks outside the linked course's own mark nothing: noted with
  // those met.
  NoterMarque(lie, semaines | ~propres);
}

// Out of the walk, which keeps its own state in registers: most linked
// courses are found marked there. The walk has passed the links off the
// grid or the evaluated day and asked the marks; no course is displaced
// nor permutation tried; the marks are not read.
[[gnu::noinline]] void TContrainteNonSimultaneiteRessource::AppliquerAuCoursNonMarque(
    const TParcoursNonMarques& parcours, const TLienPrepare& lien) {
  TValeursPlaces& valeurs = parcours.Valeurs;
  const TModelePlacement& m = parcours.Modele;
  const TRaisonsEffectives& raisons = parcours.Raisons;
  const TValeursPlaces::TDeuxRaisonsPreparees& preparees = parcours.Preparees;
  const TSemaines semaines = parcours.Semaines & lien.Semaines;
  const std::uint32_t lie = lien.Cours;
  const std::int32_t d = lien.Place;
  ZEM_ASSERT(&m == &ContexteCours().Modele() && d >= 0 &&
             d < ContexteCours().Geometrie.PlacesParSemaine &&
             ContexteCours().EstPlaceDuJourEvalue(d) && ValablesConnues_ &&
             MarquesValables(valeurs, ContexteCours(), raisons));
  const std::uint8_t etat = m.Etat[lie];
  const int r = raisons.SelonEtat(etat);
  const TSemaines propres = m.DomaineDeSemaine(m.Periode[lie]);
  const TSemaines v = semaines & propres;
  const bool noter = Rapide_ && lie < Marques_.Restantes.size();
  if (v != 0) {
    const std::int32_t f = d + m.Duree[lie] - 1;
    if (noter)
      MarquerEtendue(valeurs, semaines, lie, v, d, f, r, raisons, preparees);
    else
      valeurs.InterdireCouvrantDeuxRaisons(preparees, v, d, r, f);
  }
  // Met in none of its own weeks, the linked course marks nothing in them:
  // noted with those met.
  if (noter) Marques_.Noter(lie, semaines | ~propres);
}

[[gnu::noinline]] void TContrainteNonSimultaneiteRessource::MarquerNonMarque(
    TSemaines v, std::int32_t d, int r, TRaisons bits, std::int32_t f) {
  if (!TValeursPlaces::InterdireCouvrantDeuxRaisons(Ecriture_, v, d, r, bits, f))
    Ecriture_.Valeurs->InterdireCouvrantSemainesDeuxRaisons(Preparees_, v, d, r, f);
}

[[gnu::noinline]] void TContrainteNonSimultaneiteRessource::MarquerDirecte(TSemaines v,
                                                                           std::int32_t d,
                                                                           TRaisons bits,
                                                                           std::int32_t f) {
  TValeursPlaces::EcrireCouvrantDeuxRaisons(Ecriture_, v, d, bits, f);
}

bool TContrainteNonSimultaneiteRessource::MarqueTenue(const TValeursPlaces& valeurs,
                                                      TSemaines semaines, std::uint32_t lie,
                                                      std::int32_t d,
                                                      const TRaisonsEffectives& raisons) const {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const std::uint8_t etat = m.Etat[lie];
  const int r = raisons.SelonEtat(etat);
  const TSemaines v = semaines & m.DomaineDeSemaine(m.Periode[lie]);
  if (v == 0 || d < 0 || d >= c.Geometrie.PlacesParSemaine || !c.EstPlaceDuJourEvalue(d) ||
      (r == 0 && raisons.Occupe == 0))
    return true;
  return valeurs.CouvrantSemainesInterdites(v, d, r, raisons.Occupe, c.Masque, c.Duree,
                                            d + m.Duree[lie] - 1);
}

void TContrainteNonSimultaneiteRessource::ParcourirLiensPrepares(
    std::span<const TLienPrepare> prepares, std::span<const std::uint32_t> liens,
    TValeursPlaces& valeurs, TSemaines semaines) {
  // The walk of the base, each linked course taken here without a call of
  // its own: most of them are met again through another class of the course
  // and only found marked.
  const TRaisonsEffectives raisons = RaisonsEffectives();
  const TContexteContraintesCours& c = ContexteCours();
  // Unless placed courses may be displaced or a permutation is tried, a
  // linked course's marks read neither the context's record of the link nor
  // the linked course set on the rule: both are left as the whole walk would
  // leave them, once, and the walk reads the prepared links alone.
  const bool simple = (c.Drapeaux & CoursPlacesDeplacables) == 0 &&
                      ((c.Drapeaux & RecherchePermutation) == 0 || JeuCours().Permutation == nullptr);
  if (!simple) {
    ParcourirPrepares(prepares, liens, semaines, [&](const TLienPrepare& p, TSemaines v) {
      AppliquerAuCours(valeurs, v, p.Cours, p.Place, raisons);
    });
    return;
  }
  if (liens.empty()) return;
  // A linked course marks only from a place of the grid, of the evaluated
  // day in a one-place evaluation: the others are passed on their place
  // alone.
  const TGeometrie& g = c.Geometrie;
  std::int32_t premiere = 0;
  std::int32_t derniere = g.PlacesParSemaine - 1;
  if (c.EstEvaluationUnePlace() && g.PlacesParJour > 0) {
    premiere = std::max(premiere, c.JourEvalue * g.PlacesParJour);
    derniere = std::min(derniere, c.JourEvalue * g.PlacesParJour + g.PlacesParJour - 1);
  }
  const auto etendue = static_cast<std::uint32_t>(derniere - premiere);
  // The marks asked once for the whole walk, so that a linked course found
  // marked is passed on its prepared link alone. Nothing in the walk asks
  // them again nor forgets them or moves their table.
  MarquesValables(valeurs, c, raisons);
  ValablesConnues_ = true;
  // The values, the mask and the reason of an occupied place are those of
  // the whole walk: the part of the linked courses' marks they decide is
  // taken once, at the first linked course to mark (most walks find them
  // all marked).
  const TModelePlacement& m = c.Modele();
  // The marks hold every course of the model once asked: a prepared link's
  // course is one. Without marks, every link met goes to the values. Read
  // as the weeks of each course not marked.
  TSemaines* const marques =
      Rapide_ && Marques_.Restantes.size() >= m.Duree.size() ? Marques_.Restantes.data() : nullptr;
  // The end of the list of the courses noted, as the walk notes them.
  std::uint32_t* notees = Marques_.Notees.data() + Marques_.NombreNotees;
  const TLienPrepare* const fin = prepares.data() + liens.size();
  // The next link from p on to take: met in the weeks, not found marked,
  // from a place of the range. Most are found marked: the search runs apart
  // from the marking, with nothing of the walk to keep across it, and reads
  // their marks first (a link met in no week being found marked), but for
  // a range of one day, which most links are out of.
  const bool jour = etendue < static_cast<std::uint32_t>(g.PlacesParSemaine - 1);
  const auto dansPlage = [&](const TLienPrepare* p) {
    return static_cast<std::uint32_t>(p->Place - premiere) <= etendue;
  };
  const auto suivant = [&]<bool Marques, bool Jour>(const TLienPrepare* p) {
    for (; p != fin; ++p) {
      // A link without a course is prepared with no week.
      ZEM_ASSERT(p->Cours != 0 || p->Semaines == 0);
      if (Jour && !dansPlage(p)) continue;
      const TSemaines v = semaines & p->Semaines;
      if constexpr (Marques) {
        ZEM_ASSERT(p->Cours < m.Duree.size());
        if ((v & marques[p->Cours]) == 0) continue;
      } else if (v == 0) {
        continue;
      }
      // The place read again once the weeks are met: most links are not.
      if (Jour || dansPlage(p)) break;
    }
    return p;
  };
  if (marques == nullptr) {
    // Without marks: each link met taken on its own.
    const TLienPrepare* p = suivant.template operator()<false, false>(prepares.data());
    if (p != fin) {
      const TParcoursNonMarques parcours{valeurs, m, semaines, raisons,
                                         Preparees(valeurs, c, raisons.Occupe)};
      for (; p != fin; p = suivant.template operator()<false, false>(p + 1))
        AppliquerAuCoursNonMarque(parcours, *p);
    }
  } else {
    const auto parcourir = [&]<bool Jour>() {
      const TLienPrepare* p = suivant.template operator()<true, Jour>(prepares.data());
      if (p == fin) return;
      // What a linked course not found marked reads besides its own
      // fields, taken at the first: the values' writing, each linked
      // course's kind of weeks, state and duration, the span entries.
      Preparees(valeurs, c, raisons.Occupe);
      const std::uint8_t* const etats = m.Etat.data();
      const std::uint8_t* const periodes = m.Periode.data();
      const std::int32_t* const durees = m.Duree.data();
      // By kind of weeks (A, B, other), a course's own weeks.
      const std::array<TSemaines, 3> propresParPeriode{m.DomaineDeSemaine(SemaineA),
                                                       m.DomaineDeSemaine(SemaineB),
                                                       m.DomaineDeSemaine(SemaineAB)};
      // By state (other, imposed, always placed), the reason, its span
      // entries' offset and what the values' cells note of it and of the
      // reason of an occupied place.
      struct TRaisonEtat {
        int Raison;
        std::size_t Decalage;
        TRaisons Bits;
      };
      const auto raisonEtat = [&](std::uint8_t etat) {
        const int r = raisons.SelonEtat(etat);
        return TRaisonEtat{r, r == 0 ? 0 : static_cast<std::size_t>(r - 46), Ecriture_.Bits(r)};
      };
      const std::array<TRaisonEtat, 3> parEtat{raisonEtat(Pose), raisonEtat(Impose),
                                               raisonEtat(ToujoursPose)};
      TEtendue* const etendues = Etendues_.data();
      const auto longueurs = static_cast<std::uint32_t>(LongueursEtendues_);
      const std::uint32_t generation = Generation_;
      // Whether the values' writing marks every reason directly in the
      // weeks met, and so in any of their weeks: the ranges of the table's
      // spans, not empty, then go to it without a test of their own.
      const bool directe = std::all_of(parEtat.begin(), parEtat.end(), [&](const TRaisonEtat& re) {
        return Ecriture_.Directe(semaines, re.Raison);
      });
      const auto prendre = [&]<bool Directe>() {
        for (; p != fin; p = suivant.template operator()<true, Jour>(p + 1)) {
          ZEM_ASSERT(p->Place >= 0 && p->Place < g.PlacesParSemaine &&
                     c.EstPlaceDuJourEvalue(p->Place));
          const std::uint32_t lie = p->Cours;
          const TSemaines s = semaines & p->Semaines;
          const std::uint8_t periode = periodes[lie];
          const TSemaines propres = propresParPeriode[periode < 2 ? periode : 2];
          const TSemaines v = s & propres;
          // Met in none of its own weeks, the linked course marks nothing in
          // them: noted with those met.
          TSemainesNotees::Noter(marques, notees, lie, s | ~propres);
          if (v == 0) continue;
          const std::uint8_t etat = etats[lie];
          // Read where it lies: a copy would be kept across the writing.
          const TRaisonEtat& re = parEtat[etat < 3 ? etat : 0];
          ZEM_ASSERT(re.Raison == raisons.SelonEtat(etat) &&
                     propres == m.DomaineDeSemaine(periode));
          const std::int32_t d = p->Place;
          const std::int32_t f = d + durees[lie] - 1;
          const auto longueur = static_cast<std::uint32_t>(f - d);
          // Of the table's spans, the range is not empty.
          if (longueur < longueurs) {
            TEtendue& e =
                etendues[(static_cast<std::size_t>(d) * longueurs + longueur) * 4 + re.Decalage];
            ZEM_ASSERT(&e == Etendue(d, f, re.Raison));
            if (e.Generation == generation && (v & ~e.Semaines) == 0) {
              ZEM_ASSERT_MSG(MarqueTenue(valeurs, s, lie, d, raisons),
                             "a linked course of a span marked finds its starts marked impossible");
              continue;
            }
            // Noted before the marks are written: nothing of the span stays
            // to be kept across them.
            e.Semaines = e.Generation == generation ? e.Semaines | v : v;
            e.Generation = generation;
            if constexpr (Directe) {
              MarquerDirecte(v, d, re.Bits, f);
              ZEM_ASSERT_MSG(MarqueTenue(valeurs, s, lie, d, raisons),
                             "the values' writing marks the starts the call marks");
              continue;
            }
          }
          MarquerNonMarque(v, d, re.Raison, re.Bits, f);
          ZEM_ASSERT_MSG(Marques_.Restantes.data() == marques,
                         "the marks stay where the walk reads them");
        }
      };
      if (directe)
        prendre.template operator()<true>();
      else
        prendre.template operator()<false>();
    };
    if (jour)
      parcourir.template operator()<true>();
    else
      parcourir.template operator()<false>();
    Marques_.NombreNotees = static_cast<std::size_t>(notees - Marques_.Notees.data());
  }
#ifdef ZEM_INVARIANTS
  const std::size_t n = liens.size();
  // Marked by the values' plain walk, every link met from a place of the
  // range is noted and has its starts marked impossible.
  for (std::size_t i = 0; marques != nullptr && i < n; ++i) {
    const TLienPrepare& p = prepares[i];
    const TSemaines v = semaines & p.Semaines;
    if (v == 0 || static_cast<std::uint32_t>(p.Place - premiere) > etendue) continue;
    ZEM_ASSERT_MSG(DejaMarque(p.Cours, v) && MarqueTenue(valeurs, v, p.Cours, p.Place, raisons),
                   "a linked course met again finds its starts marked impossible");
  }
#endif
  PasserPrepares(prepares, liens);
}

void TContrainteNonSimultaneiteRessource::Appliquer(TValeursPlaces& valeurs, TSemaines semaines) {
  AppliquerAuCours(valeurs, semaines, CoursLie, PlaceCoursLie(), RaisonsEffectives());
}

bool TContrainteNonSimultaneiteRessource::ComparerMarques(const TValeursPlaces& valeurs,
                                                          const TContexteContraintesCours& c,
                                                          const TRaisonsEffectives& raisons) {
  // Set with the values (their diagnostics are given as they are reset).
  Rapide_ = valeurs.Diagnostics() == nullptr && !valeurs.MarqueSesPlaces();
  // Taken again, as the way of marking is.
  PrepareesConnues_ = false;
  Marques_.Agrandir(c.Modele().Duree.size());
  const TGeometrie& g = c.Geometrie;
  // Spans up to a number of places (longer ones are marked each time),
  // so that a grid of many places a day keeps a small table.
  const int longueurs = std::clamp(g.PlacesParJour, 0, LongueurMaximaleEtendue);
  const std::size_t etendues = static_cast<std::size_t>(std::max(g.PlacesParSemaine, 0)) *
                               static_cast<std::size_t>(longueurs) * 4;
  if (LongueursEtendues_ != longueurs || Etendues_.size() != etendues) {
    LongueursEtendues_ = longueurs;
    Etendues_.assign(etendues, TEtendue{});
  }
  bool valables = &valeurs == ValeursMarquees_ && valeurs.Remise() == RemiseMarquee_ &&
                  JeuCours().Evaluation() == EvaluationMarquee_ && raisons == RaisonsMarquees_ &&
                  c.Duree == DureeMarquee_ && (c.Masque != nullptr) == AvecMasque_;
  for (int i = 0; valables && c.Masque != nullptr && i < c.Duree; ++i)
    valables = c.Masque->Semaines(i) == MasqueMarque_[static_cast<std::size_t>(i)];
  ConstructionMarquee_ = c.Masque != nullptr ? c.Masque->Construction() : 0;
  if (valables) return true;
  Marques_.Oublier();
  if (++Generation_ == 0) {
    // The generations have gone round: every span is forgotten.
    std::fill(Etendues_.begin(), Etendues_.end(), TEtendue{});
    Generation_ = 1;
  }
  ValeursMarquees_ = &valeurs;
  RemiseMarquee_ = valeurs.Remise();
  EvaluationMarquee_ = JeuCours().Evaluation();
  RaisonsMarquees_ = raisons;
  DureeMarquee_ = c.Duree;
  AvecMasque_ = c.Masque != nullptr;
  MasqueMarque_.clear();
  for (int i = 0; AvecMasque_ && i < c.Duree; ++i) MasqueMarque_.push_back(c.Masque->Semaines(i));
  return false;
}

// A resource of several occurrences, or a room group

TContrainteNonSimultaneiteGroupeDeSalles::TContrainteNonSimultaneiteGroupeDeSalles(
    TRaisons raisons, TContrainte* parent, std::uint8_t typeViolation)
    : TContrainteIndirecteCours(raisons, parent, typeViolation) {
  DefinirNombreValeursIntermediaires(1);
}

bool TContrainteNonSimultaneiteGroupeDeSalles::EstActive(TSemaines semaines) const {
  if (!TContrainteIndirecteCours::EstActive(semaines)) return false;
  const TContexteContraintesCours& c = ContexteCours();
  // A teacher of several occurrences is counted as a room of several
  // occurrences is: never more courses at once than its occurrences.
  return (c.Genre == GenreSalle || c.Genre == GenreProfesseur) &&
         c.Modele().NombreDOccurences(c.Genre, c.Ressource) > 1;
}

bool TContrainteNonSimultaneiteGroupeDeSalles::Differe() const {
  const TContexteContraintesCours& c = ContexteCours();
  return c.Parente == CoursParent || (c.Drapeaux & RemplacementRessource) != 0;
}

void TContrainteNonSimultaneiteGroupeDeSalles::PrendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                                            TSemaines semaines) {
  TContrainteIndirecteCours::PrendreValeursIntermediaires(valeurs, semaines);
  const TContexteContraintesCours& c = ContexteCours();
  const std::int32_t n = c.Modele().NombreDOccurences(c.Genre, c.Ressource);
  PremiereValeurIntermediaire()->AffecterToutesPlaces(Differe() ? n : n + 1 - c.MaxLiens, semaines);
  Rangs_ = valeurs.Index().Nombre();
  RaisonsNotees_.assign(
      static_cast<std::size_t>(valeurs.NombrePlaces()) * static_cast<std::size_t>(Rangs_), 0);
}

void TContrainteNonSimultaneiteGroupeDeSalles::Appliquer(TValeursPlaces& valeurs,
                                                         TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const std::uint32_t lie = CoursLie;
  const std::int32_t d = c.PlaceCours(lie);
  if (d < 0 || d >= c.Geometrie.PlacesParSemaine || !c.EstPlaceDuJourEvalue(d)) return;
  const int r = RaisonOccupation(m.Etat[lie]);
  const TSemaines v = semaines & m.DomaineDeSemaine(m.Periode[lie]);
  TValeursIntermediaires* compteur = PremiereValeurIntermediaire();
  const TIndexSemaines& index = valeurs.Index();
  const bool marquer = !Differe();
  for (std::int32_t x = d; x < d + m.Duree[lie] && x < c.Geometrie.PlacesParSemaine; ++x) {
    // The weeks in which the place is now full, by the strongest reason met
    // there (47, 48, 49): marked together.
    std::array<TSemaines, 3> pleines{};
    index.PourChaque(v, [&](int w, int rang) {
      std::uint8_t& notees = Raisons(x, rang);
      notees = static_cast<std::uint8_t>(notees | (1u << (r - 47)));
      compteur->Ajouter(w, x, -1);
      if (marquer && compteur->Valeur(w, x) < 1)
        pleines[static_cast<std::size_t>(RaisonLaPlusForte(static_cast<TRaisons>(notees) << 47) -
                                         47)] |= Hebdo::Seule(w);
    });
    for (std::size_t i = 0; i < pleines.size(); ++i)
      if (pleines[i] != 0)
        valeurs.InterdireCouvrantSemaines(pleines[i], x, {}, true, true,
                                          c.RaisonEffective(47 + static_cast<int>(i)), {}, c.Masque,
                                          c.Duree, x);
  }
}

void TContrainteNonSimultaneiteGroupeDeSalles::RendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                                           TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  TValeursIntermediaires* compteur = PremiereValeurIntermediaire();
  if (Differe() && compteur != nullptr) {
    const TMasqueCours* masque = c.Masque;
    const std::int32_t ajoutee = JeuCours().RessourceAjoutee();
    valeurs.Index().PourChaque(semaines, [&](int w, int rang) {
      for (int jour = 0; jour < g.NombreJours; ++jour) {
        if (!c.EstJourEvalue(jour)) continue;
        const std::int32_t debut = jour * g.PlacesParJour;
        for (std::int32_t s = debut; s <= debut + g.PlacesParJour - c.Duree; ++s) {
          TRaisons raisons = 0;
          for (std::int32_t j = 0; j < c.Duree; ++j) {
            const std::int32_t besoin =
                (masque != nullptr ? masque->NombreRessources(w, j) : 1) + ajoutee;
            if (besoin <= compteur->Valeur(w, s + j)) continue;
            const TRaisons notees = static_cast<TRaisons>(Raisons(s + j, rang)) << 47;
            raisons |= notees != 0 ? notees : RaisonSeule(47);
          }
          if (raisons == 0) continue;
          valeurs.Interdire(w, s, {}, true, true, c.RaisonEffective(RaisonLaPlusForte(raisons)));
          valeurs.Interdire(w, s, {}, true, true, c.RaisonEffective(45));
        }
      }
    });
  }
  TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}

// Fortnight spread of one subject

bool TContrainteRepartitionQuinzaineMemeMatiere::EstActive(TSemaines semaines) const {
  if (!TContrainteIndirecteCours::EstActive(semaines)) return false;
  const TContexteContraintesCours& c = ContexteCours();
  return TContrainteRepartitionQuinzaineMemeMatiere::PeutEtreActive() &&
         (c.Drapeaux & RecherchePermutation) == 0 && c.Periode != SemaineAB &&
         EstClasseOuPartie(c.Genre);
}

bool TContrainteRepartitionQuinzaineMemeMatiere::PeutEtreActive() const {
  return (ContexteCours().Modele().Parametres.OptionsPlacement & 1u) != 0;
}

void TContrainteRepartitionQuinzaineMemeMatiere::PrendreValeursIntermediaires(
    TValeursPlaces& valeurs, TSemaines semaines) {
  TContrainteIndirecteCours::PrendreValeursIntermediaires(valeurs, semaines);
  Montants_.fill(0);
}

void TContrainteRepartitionQuinzaineMemeMatiere::Appliquer(TValeursPlaces&, TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const std::uint32_t lie = CoursLie;
  if (m.Periode[lie] == SemaineAB || !EstCoursPlace(m, lie)) return;
  m.MatieresPourRessource(lie, c.Genre, c.Ressource, Matieres_);
  for (std::uint32_t matiere : Matieres_) {
    if (std::find(c.Matieres.begin(), c.Matieres.end(), matiere) == c.Matieres.end()) continue;
    Hebdo::PourChaque(semaines & m.DomaineCours[lie], [&](int w) {
      std::int32_t& montant = Montants_[static_cast<std::size_t>(w)];
      montant = ValeurPlace::Ajouter(montant, m.Duree[lie]);
    });
  }
}

void TContrainteRepartitionQuinzaineMemeMatiere::RendreValeursIntermediaires(
    TValeursPlaces& valeurs, TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  auto plusLourde = [&](TSemaines moitie) {
    std::int32_t max = 0;
    Hebdo::PourChaque(semaines & moitie,
                      [&](int w) { max = std::max(max, Montants_[static_cast<std::size_t>(w)]); });
    return max;
  };
  const std::int32_t a = plusLourde(m.SemainesFrequences[1]);
  const std::int32_t b = plusLourde(m.SemainesFrequences[2]);
  if (a != b) {
    const bool lourdeB = a < b;
    const TSemaines h = semaines & m.SemainesFrequences[lourdeB ? 2 : 1];
    const bool nommee = c.Periode == (lourdeB ? SemaineB : SemaineA);
    const int raison = c.RaisonEffective(3);
    if (!nommee && h != 0) {
      if (c.EstEvaluationUnePlace()) {
        valeurs.InterdireCouvrantSemaines(h, c.PlaceEvaluee, {}, true, false, raison, {}, nullptr,
                                          c.Duree, c.PlaceEvaluee);
      } else {
        for (std::int32_t s = 0; s < c.Geometrie.PlacesParSemaine; ++s)
          valeurs.InterdireSemaines(h, s, {}, true, false, raison);
      }
    }
  }
  TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}

}  // namespace zem
