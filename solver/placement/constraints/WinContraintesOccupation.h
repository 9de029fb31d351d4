#pragma once
// The occupancy of the resources (level 3, and level 4 for the room groups
// enclosing a room): a resource that exists once never holds two courses at
// once; a resource of several occurrences (a room, a teacher) or a room
// group holds at most as many courses at once as its occurrences; a
// fortnight course goes to the half of the fortnight in which its subject
// weighs less for the class. All three make places impossible.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/Assertion.h"

#include "solver/placement/WinContraintesCours.h"
#include "solver/placement/WinMasqueCours.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {

namespace WinContraintesOccupation {

// The reason of a linked course's occupation: 49 imposed, 48 always placed,
// 47 otherwise.
int RaisonOccupation(std::uint8_t etat);
// The strongest of a set of reasons: 49, else 48, else 47, else 0.
int RaisonLaPlusForte(TRaisons raisons);
// A placed course the evaluated one may displace: placed (not locked), not a
// child, less urgent or not longer, and whose chain of displacements ends
// without coming back to the evaluated course or going round.
bool EstDeplacable(const TModelePlacement& modele, std::uint32_t cours, std::uint32_t evalue,
                   std::int32_t nonUrgenceEvalue, std::int32_t dureeEvalue);

}  // namespace WinContraintesOccupation

class TContrainteNonSimultaneiteRessource : public TContrainteIndirecteCours {
 public:
  using TContrainteIndirecteCours::TContrainteIndirecteCours;
  // A class, a part of a class, or a teacher or room of one occurrence.
  bool EstActive(TSemaines semaines) const override;
  void AppliquerAuxCoursLies(std::span<const std::uint32_t> liens, TValeursPlaces& valeurs,
                             TSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;

 protected:
  void ParcourirLiensPrepares(std::span<const TLienPrepare> prepares,
                              std::span<const std::uint32_t> liens, TValeursPlaces& valeurs,
                              TSemaines semaines) override;

 private:
  // The reasons a linked course's occupation gives (by its state: imposed,
  // always placed, other) and the reason of an occupied place, as the
  // context takes them: the same for a whole walk.
  struct TRaisonsEffectives {
    int Impose = 0;
    int ToujoursPose = 0;
    int Pose = 0;
    int Occupe = 0;
    friend bool operator==(const TRaisonsEffectives&, const TRaisonsEffectives&) = default;
    // The reason a linked course in that state gives.
    int SelonEtat(std::uint8_t etat) const {
      return etat == ::zem::Impose ? Impose : etat == ::zem::ToujoursPose ? ToujoursPose : Pose;
    }
  };
  TRaisonsEffectives RaisonsEffectives() const;
  // Appliquer to the linked course at its place, in the weeks.
  void AppliquerAuCours(TValeursPlaces& valeurs, TSemaines semaines, std::uint32_t lie,
                        std::int32_t d, const TRaisonsEffectives& raisons);
  // What such a walk hands each linked course it takes: the values, the
  // model (the context's), the weeks walked, the reasons, and the values'
  // marks of the occupation prepared for the walk.
  struct TParcoursNonMarques {
    TValeursPlaces& Valeurs;
    const TModelePlacement& Modele;
    TSemaines Semaines;
    const TRaisonsEffectives& Raisons;
    TValeursPlaces::TDeuxRaisonsPreparees Preparees;
  };
  // The same in a walk of its own where no placed course may be displaced
  // and no permutation is tried, for a linked course not found marked, at
  // its prepared link, the marks not being read.
  void AppliquerAuCoursNonMarque(const TParcoursNonMarques& parcours, const TLienPrepare& lien);
  // The linked course's starts over [d, f] marked in its own weeks v (of
  // the weeks met) with the reason r and that of an occupied place, by the
  // values' writing prepared with the marks, in a walk that reads them;
  // bits is what the writing notes of both reasons.
  void MarquerNonMarque(TSemaines v, std::int32_t d, int r, TRaisons bits, std::int32_t f);
  // The same where the walk knows the range not empty and the writing
  // direct for the weeks and the reason (TEcritureDeuxRaisons::Directe).
  void MarquerDirecte(TSemaines v, std::int32_t d, TRaisons bits, std::int32_t f);
  // The linked course's starts marked in its own weeks v (of the weeks
  // met) over [d, f] with the reason r and that of an occupied place,
  // unless its span is found marked in them; the span's marks brought up
  // to date. The marks are prepared with the reason of an occupied place.
  void MarquerEtendue(TValeursPlaces& valeurs, TSemaines semaines, std::uint32_t lie,
                      TSemaines v, std::int32_t d, std::int32_t f, int r,
                      const TRaisonsEffectives& raisons,
                      const TValeursPlaces::TDeuxRaisonsPreparees& preparees);
  // A course held by several classes meets most of its linked courses once
  // per class, and would mark the same starts impossible again with the
  // same reasons. What was marked is noted by linked course (the weeks it
  // was met in, before its own) for as long as nothing can bring a start
  // back (the values' Remise), within one evaluation (the model as it is),
  // for the same reasons and for the evaluated course's mask as it was
  // (each resource has its own): a linked course met again in those weeks
  // marks nothing more, its span, its own weeks and its reasons being
  // those of the first meeting.
  // Week sets by key, noted since they were last forgotten, each held as the
  // weeks it lacks (every week for a key not noted): a walk reads an entry
  // as one word, and finds whether the weeks met are all noted in one AND;
  // forgetting them all restores only the entries noted (a few dozen of a
  // table of every course).
  struct TSemainesNotees {
    // The entry of a key with no week noted.
    static constexpr TSemaines Aucune = ~TSemaines{0};
    // By key, the weeks not noted.
    std::vector<TSemaines> Restantes;
    // The keys noted are the first NombreNotees of a list as long as the
    // table, each key being noted once until forgotten.
    std::vector<std::uint32_t> Notees;
    std::size_t NombreNotees = 0;
    // Never with no week: a key noted lacks some.
    void Noter(std::size_t cle, TSemaines semaines) {
      std::uint32_t* fin = Notees.data() + NombreNotees;
      Noter(Restantes.data(), fin, cle, semaines);
      NombreNotees = static_cast<std::size_t>(fin - Notees.data());
    }
    // The same on the table and the end of the list as a walk holds them.
    static void Noter(TSemaines* restantes, std::uint32_t*& fin, std::size_t cle,
                      TSemaines semaines) {
      ZEM_ASSERT(semaines != 0);
      TSemaines& s = restantes[cle];
      if (s == Aucune) *fin++ = static_cast<std::uint32_t>(cle);
      s &= ~semaines;
    }
    // Whether every week of the set is noted for the key.
    bool Tenues(std::size_t cle, TSemaines semaines) const {
      return (semaines & Restantes[cle]) == 0;
    }
    // Two keys at a time: a few dozen each time, most evaluations
    // forgetting them.
    void Oublier() {
      TSemaines* const restantes = Restantes.data();
      const std::uint32_t* cle = Notees.data();
      const std::uint32_t* const fin = cle + NombreNotees;
      for (; fin - cle >= 2; cle += 2) {
        restantes[cle[0]] = Aucune;
        restantes[cle[1]] = Aucune;
      }
      if (cle != fin) restantes[*cle] = Aucune;
      NombreNotees = 0;
    }
    // At least n entries, those noted kept.
    void Agrandir(std::size_t n) {
      if (Restantes.size() >= n) return;
      Restantes.resize(n, Aucune);
      Notees.resize(n);
    }
  };
  // Whether the marks noted stand for the values and the mask; else they
  // are all forgotten.
  bool MarquesValables(const TValeursPlaces& valeurs, const TContexteContraintesCours& c,
                       const TRaisonsEffectives& raisons) {
    if (&valeurs == ValeursMarquees_ && valeurs.Remise() == RemiseMarquee_ &&
        JeuCours().Evaluation() == EvaluationMarquee_ && raisons == RaisonsMarquees_ &&
        c.Duree == DureeMarquee_ && (c.Masque != nullptr) == AvecMasque_) {
      if (c.Masque == nullptr || c.Masque->Construction() == ConstructionMarquee_) return true;
      // Each resource of the evaluated course has a mask of its own, most
      // often holding the same weeks at each offset as the one the marks
      // were noted for: the marks stand for it as well.
      if (MemeMasqueMarque(*c.Masque)) {
        ConstructionMarquee_ = c.Masque->Construction();
        return true;
      }
    }
    return ComparerMarques(valeurs, c, raisons);
  }
  // Whether the mask holds at each offset of the marks' length the weeks
  // noted with the marks.
  bool MemeMasqueMarque(const TMasqueCours& masque) const {
    const std::size_t n = MasqueMarque_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (masque.Semaines(static_cast<int>(i)) != MasqueMarque_[i]) return false;
    return true;
  }
  // The same, the mask compared by its contents; the state of the marks
  // brought up to date.
  bool ComparerMarques(const TValeursPlaces& valeurs, const TContexteContraintesCours& c,
                       const TRaisonsEffectives& raisons);
  // Whether the linked course met in the weeks is found marked: nothing to
  // do with it again.
  bool DejaMarque(std::uint32_t lie, TSemaines semaines) const {
    if (!Rapide_ || lie >= Marques_.Restantes.size()) return false;
    return Marques_.Tenues(lie, semaines);
  }
  // The linked course's starts marked in the weeks (added to those noted).
  void NoterMarque(std::uint32_t lie, TSemaines semaines) {
    if (!Rapide_ || lie >= Marques_.Restantes.size()) return;
    Marques_.Noter(lie, semaines);
  }
  // What a linked course found marked would mark, found marked indeed.
  bool MarqueTenue(const TValeursPlaces& valeurs, TSemaines semaines, std::uint32_t lie,
                   std::int32_t d, const TRaisonsEffectives& raisons) const;
  // Linked courses of one span met in the same weeks mark the same starts
  // with the same reasons (the courses of the classes of the evaluated
  // course held at one time, the children of a course split among groups):
  // what was marked is noted by span too (its first place of the grid, its
  // length within the day, its reason: none or that of an occupation), for
  // the marks' generation. Read by the linked courses not found marked
  // alone, the spans keep their generation in their entries and cost
  // nothing to forget.
  struct TEtendue {
    std::uint32_t Generation = 0;
    TSemaines Semaines = 0;
  };
  std::vector<TEtendue> Etendues_;
  std::uint32_t Generation_ = 1;
  static constexpr int LongueurMaximaleEtendue = 32;
  int LongueursEtendues_ = 0;
  // The span's entry; none for a span empty, longer than a day or than the
  // table's spans.
  TEtendue* Etendue(std::int32_t premiere, std::int32_t derniere, int raison) {
    const auto longueur = static_cast<std::uint32_t>(derniere - premiere);
    if (longueur >= static_cast<std::uint32_t>(LongueursEtendues_)) return nullptr;
    const std::size_t i =
        (static_cast<std::size_t>(premiere) * static_cast<std::size_t>(LongueursEtendues_) +
         longueur) *
            4 +
        (raison == 0 ? 0 : static_cast<std::size_t>(raison - 46));
    ZEM_ASSERT_MSG((raison == 0 || (raison >= 47 && raison <= 49)) && premiere >= 0 &&
                       i < Etendues_.size(),
                   "a span of the grid, and the reason of an occupation");
    return &Etendues_[i];
  }
  // Whether the marks were asked to stand in this walk of the linked courses:
  // at the first linked course that reads them.
  bool ValablesConnues_ = false;
  TSemainesNotees Marques_;
  const TValeursPlaces* ValeursMarquees_ = nullptr;
  std::uint64_t RemiseMarquee_ = 0;
  std::uint64_t EvaluationMarquee_ = 0;
  TRaisonsEffectives RaisonsMarquees_;
  std::uint64_t ConstructionMarquee_ = 0;
  // Whether the values mark the starts by their plain walk (no diagnostics,
  // no marks of their own); else nothing is noted nor left out.
  bool Rapide_ = false;
  int DureeMarquee_ = -1;
  bool AvecMasque_ = false;
  std::vector<TSemaines> MasqueMarque_;
  // What the values' marks of the occupation read of the values, of the
  // mask's weeks, of the duration and of the reason of an occupied place:
  // the marks stand for all of them, and so does it while they are not
  // asked again in full, taken at the first walk that marks (the mask set
  // anew at each walk, each resource having its own).
  TValeursPlaces::TDeuxRaisonsPreparees Preparees_;
  TValeursPlaces::TEcritureDeuxRaisons Ecriture_;
  bool PrepareesConnues_ = false;
  const TValeursPlaces::TDeuxRaisonsPreparees& Preparees(TValeursPlaces& valeurs,
                                                         const TContexteContraintesCours& c,
                                                         int occupe) {
    ZEM_ASSERT(ValablesConnues_ && MarquesValables(valeurs, c, RaisonsEffectives()) &&
               occupe == RaisonsMarquees_.Occupe);
    if (!PrepareesConnues_) {
      Preparees_ = valeurs.PreparerDeuxRaisons(occupe, c.Masque, c.Duree);
      Ecriture_ = valeurs.PreparerEcriture(Preparees_);
    }
    PrepareesConnues_ = true;
    Preparees_.Masque = c.Masque;
    return Preparees_;
  }
};

class TContrainteNonSimultaneiteGroupeDeSalles : public TContrainteIndirecteCours {
 public:
  TContrainteNonSimultaneiteGroupeDeSalles(TRaisons raisons, TContrainte* parent,
                                           std::uint8_t typeViolation);
  // A room (or room group) or a teacher of several occurrences.
  bool EstActive(TSemaines semaines) const override;
  void PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
  void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;

 private:
  bool Differe() const;
  std::uint8_t& Raisons(int place, int rang) {
    return RaisonsNotees_[static_cast<std::size_t>(place) * static_cast<std::size_t>(Rangs_) +
                          static_cast<std::size_t>(rang)];
  }
  // Per place and evaluated week, the occupation reasons met (bit 0: 47,
  // bit 1: 48, bit 2: 49).
  std::vector<std::uint8_t> RaisonsNotees_;
  int Rangs_ = 0;
};

class TContrainteRepartitionQuinzaineMemeMatiere : public TContrainteIndirecteCours {
 public:
  using TContrainteIndirecteCours::TContrainteIndirecteCours;
  bool EstActive(TSemaines semaines) const override;
  // The placement preference of spreading a subject's fortnight courses
  // over both halves is set.
  bool PeutEtreActive() const override;
  void PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
  void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;

 private:
  std::array<std::int32_t, 53> Montants_{};
  std::vector<std::uint32_t> Matieres_;
};

}  // namespace zem
