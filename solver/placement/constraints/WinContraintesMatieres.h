#pragma once
// The subject pairs of a class: for each pair of subjects a class records a
// constraint between, the two must not fall in the same half-day or on the
// same day, not on the same or two following worked days, the second not
// within an hour after the first, or together not past a number of places
// per half-day or per day.
//
// TContraintesMatieres (level 3, for a class or a part of class) gathers the
// records that concern the subjects the evaluated course teaches to the
// resource, one TContrainteCoupleMatieres per pair; a pair runs the rules of
// the kinds recorded for it, in a fixed order, around each linked course.
// The pairs and their rules are kept from one evaluation to the next, so
// that an evaluation allocates nothing once they are made; a pair whose
// rules do nothing without a linked course of its subjects is prepared at
// the first one the walk meets.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/placement/Ensemble256.h"
#include "solver/placement/constraints/WinContraintesCumuls.h"

namespace zem {

class TContraintesMatieres;
class TContrainteCoupleMatieres;

// What the evaluated course teaches at an offset of a week: the first
// subject, the second, and the course teaching it.
struct TEntreeCouple {
  bool Matiere1 = false;
  bool Matiere2 = false;
  std::uint32_t Cours = 0;
};

// A half-day cumul of a subject pair: a violation names the pair's record
// of the kind for a day or for a half-day.
class TContrainteCumulMatieres : public TContrainteCumulDemiJournee {
 public:
  TContrainteCumulMatieres(TRaisons raisons, TContrainteCoupleMatieres* couple,
                           std::uint8_t typeViolation, std::uint8_t variante,
                           std::uint8_t genreJournee, std::uint8_t genreDemiJournee);
  void DefinirPorteeViolation(std::int32_t premiere, std::int32_t derniere, std::int32_t finFenetre,
                              std::int32_t debutFenetre, std::uint8_t plage) override;

 protected:
  // The pair's two subjects explain a passed limit.
  TIdentifiantsSource SourceDepassements() const override;
  // The tables of counters of the limits set taken, then the rule
  // prepared as a half-day cumul.
  void PrendreTablesDesLimites(TValeursPlaces& valeurs, TSemaines semaines, bool demiJournee,
                               bool jour);
  TContrainteCoupleMatieres& Couple_;

 private:
  // The tables PrendreTablesDesLimites last set (bit 0 the half-days', bit
  // 1 the day's, 3 all four; -1 none yet).
  int TablesPrises_ = -1;
  std::uint8_t GenreJournee_;
  std::uint8_t GenreDemiJournee_;
};

// The two subjects in the same half-day (kind 0) or on the same day (kind
// 1): cumuls of presences whose limit is one.
class TContrainteIncompatibiliteMatiere final : public TContrainteCumulMatieres {
 public:
  explicit TContrainteIncompatibiliteMatiere(TContrainteCoupleMatieres* couple);
  void PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
  // Appliquer as the pair's walk calls it, inline there.
  void AppliquerAuCoursLie(TSemaines semaines);
  void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;

 protected:
  TRepartitionDemiJournees ContributionCours(const TRepartitionDemiJournees& r,
                                             int semaine) const override;
  TRepartitionDemiJournees ContributionCoursLie(const TRepartitionDemiJournees& r, int semaine,
                                                int jour) override;
  // A course that is not a parent weighs the presences of its split, whatever
  // the pair: a course held by several classes prepares the pair of each
  // with the same values of its starts.
  bool ContributionSelonRepartition() const override;
  // A course that is not a parent, of one place or more, weighs one
  // presence at each of its starts.
  bool UnePresenceParDebut() const override;

 private:
  bool LieMatiere1_ = false;
  bool LieMatiere2_ = false;
  // A rule of the same day alone sets its counters at its conclusion, for
  // the weeks of its preparation.
  bool CompteursDifferes_ = false;
  TSemaines SemainesDifferees_ = 0;
  // While a linked course is added: the weeks in which it counts, where the
  // evaluated course teaches the other subject of one it teaches.
  TSemaines SemainesComptees_ = 0;
  // The amount the days around a linked course's day are drawn by, read at
  // the preparation.
  std::int32_t Voisin_ = 0;
};

// The two subjects together at most a number of places per half-day (kind
// 4) or per day (kind 5); variant 0 each week alone, 1 the two weeks of a
// fortnight together.
class TContrainteMaxHeuresMatiere final : public TContrainteCumulMatieres {
 public:
  TContrainteMaxHeuresMatiere(TContrainteCoupleMatieres* couple, std::uint8_t variante);
  void PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
  void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;

 protected:
  TRepartitionDemiJournees ContributionCours(const TRepartitionDemiJournees& r,
                                             int semaine) const override;
  TRepartitionDemiJournees ContributionCoursLie(const TRepartitionDemiJournees& r, int semaine,
                                                int jour) override;
};

// The two subjects not on the same worked day nor on the worked days around
// it (kind 2); the course is drawn to the ends of the runs of free days.
class TContrainteDeuxJoursMatiere final : public TContrainteIndirecteCours {
 public:
  explicit TContrainteDeuxJoursMatiere(TContrainteCoupleMatieres* couple);
  void PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
  void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  void DefinirPorteeViolation(std::int32_t premiere, std::int32_t derniere, std::int32_t finFenetre,
                              std::int32_t debutFenetre, std::uint8_t plage) override;

 private:
  TContrainteCoupleMatieres& Couple_;
  TEnsemble256 JoursMarques_;
};

// The second subject not within an hour after the first (kind 3).
class TContrainteSuccessionMatieres final : public TContrainteIndirecteCours {
 public:
  explicit TContrainteSuccessionMatieres(TContrainteCoupleMatieres* couple);
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
  void DefinirPorteeViolation(std::int32_t premiere, std::int32_t derniere, std::int32_t finFenetre,
                              std::int32_t debutFenetre, std::uint8_t plage) override;

 private:
  TContrainteCoupleMatieres& Couple_;
};

class TContrainteCoupleMatieres final : public TContrainteIndirecteCours {
 public:
  TContrainteCoupleMatieres(TRaisons raisons, TContraintesMatieres* parent);
  ~TContrainteCoupleMatieres() override;

  // What the class records for the pair of a record, by kind: the most
  // places and the record's number (0: none of that kind).
  struct TTypes {
    std::array<std::int32_t, NombreTypesMatieres> MaxHeures{};
    std::array<std::uint32_t, NombreTypesMatieres> Numeros{};
    friend bool operator==(const TTypes&, const TTypes&) = default;
  };
  static TTypes Types(const TContrainteMatiereModele& contrainte,
                      std::span<const TContrainteMatiereModele> deLaClasse);
  // The pair, the kinds the class records for it, and the rules of those
  // kinds not relaxed.
  void Definir(std::uint32_t matiere1, std::uint32_t matiere2, const TTypes& types);
  // Whether the pair's rules, prepared and concluded without a linked course
  // applied, leave the values as they were, where the values read nothing
  // of a rule that added nothing: it may then be prepared at the first
  // linked course (Pret), or its conclusion passed (PasserSansCoursLie).
  bool InactifSansCoursLie() const;
  bool Pret() const { return Pret_; }
  // Whether the pair's rules only count each linked course, once in each
  // week whatever the links it is met by (the maxima and the same day or
  // half-day), and note it among the paired courses: a course applied
  // again in weeks it was applied in then changes nothing.
  bool CompteUneFoisLesCoursLies() const { return CompteUneFois_; }
  void PasserSansCoursLie(TValeursPlaces& valeurs, TSemaines semaines);
  void PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
  // Appliquer as the walk of the class's linked courses calls it, inline
  // there: every linked course of the pairs' subjects meets every pair.
  // marque: the values mark their own way (MarqueSesPlaces, the same for
  // their whole life), as the caller read it once.
  void AppliquerAuCoursLie(TValeursPlaces& valeurs, TSemaines semaines, bool marque);
  void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;

  std::uint32_t Matiere1() const { return Matiere1_; }
  std::uint32_t Matiere2() const { return Matiere2_; }
  std::int32_t MaxHeures(int type) const {
    return MaxHeuresParType_[static_cast<std::size_t>(type)];
  }
  std::uint32_t Numero(int type) const { return NumerosParType_[static_cast<std::size_t>(type)]; }
  // The weeks in which the evaluated course teaches one of the two subjects.
  TSemaines SemainesCouple() const { return SemainesCouple_; }
  // What the evaluated course teaches at an offset of a week (a parent), and
  // over the whole week (any course).
  const TEntreeCouple& Entree(int semaine, int decalage) const;
  const TEntreeCouple& EntreeSemaine(int semaine) const;
  // The weeks whose entry of the whole week (EntreeSemaine) teaches the
  // first subject (1) or the second (2).
  TSemaines SemainesEnseignant(int matiere) const {
    return matiere == 1 ? SemainesMatiere1_ : SemainesMatiere2_;
  }
  // The split of the evaluated course in a week reduced to its offsets that
  // teach one of the two subjects (a parent); the split itself otherwise.
  TRepartitionDemiJournees PartiesMatieres(int semaine, const TRepartitionDemiJournees& s) const;
  // Whether the linked course teaches each subject to the current
  // resource, while the pair is applied to it.
  bool CoursLieEnseigneMatiere1() const { return LieMatiere1_; }
  bool CoursLieEnseigneMatiere2() const { return LieMatiere2_; }
  // The subjects as the source of a mark.
  TIdentifiantsSource Source() const {
    return {static_cast<std::int32_t>(Matiere1_), static_cast<std::int32_t>(Matiere2_)};
  }

 private:
  void CreerSousContraintes();
  // The same, whatever the reasons relaxed.
  void CreerSousContraintesAssouplies(TRaisons assouplies);

  TContraintesMatieres& Parent_;
  std::uint32_t Matiere1_ = 0;
  std::uint32_t Matiere2_ = 0;
  std::array<std::int32_t, NombreTypesMatieres> MaxHeuresParType_{};
  std::array<std::uint32_t, NombreTypesMatieres> NumerosParType_{};
  TSemaines SemainesCouple_ = 0;
  TSemaines SemainesMatiere1_ = 0;
  TSemaines SemainesMatiere2_ = 0;
  // By evaluated week: one entry per offset of the course, then the
  // entry of the whole week.
  std::vector<TEntreeCouple> Entrees_;
  std::size_t Largeur_ = 1;
  bool LieMatiere1_ = false;
  bool LieMatiere2_ = false;
  // Prepared, until its conclusion.
  bool Pret_ = false;
  TContrainteMaxHeuresMatiere MaxHeuresQuinzaine_;
  TContrainteMaxHeuresMatiere MaxHeures_;
  TContrainteDeuxJoursMatiere DeuxJours_;
  TContrainteSuccessionMatieres Succession_;
  TContrainteIncompatibiliteMatiere Incompatibilite_;
  // The rules of the kinds recorded, in their order.
  std::array<TContrainteIndirecteCours*, 5> SousContraintes_{};
  std::size_t NombreSousContraintes_ = 0;
  // Neither two following days nor a forbidden succession among them.
  bool CompteUneFois_ = true;
};

class TContraintesMatieres : public TContrainteIndirecteCours {
 public:
  TContraintesMatieres(TRaisons raisons, TContrainte* parent, std::uint8_t typeViolation);
  ~TContraintesMatieres() override;
  // A class or a part of class.
  bool EstActive(TSemaines semaines) const override;
  void PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
  void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;

  // The subjects the linked course teaches to the current resource.
  std::span<const std::uint32_t> MatieresCoursLie() const { return MatieresLie_; }

 protected:
  void ParcourirLiensPrepares(std::span<const TLienPrepare> prepares,
                              std::span<const std::uint32_t> liens, TValeursPlaces& valeurs,
                              TSemaines semaines) override;

 private:
  // Whether the pairs' rules may do anything to the linked course, for
  // values that mark their own way or not.
  bool Concerne(std::uint32_t cours, bool marqueSesPlaces) const;
  // Appliquer to the linked course, when it is concerned; marque: the
  // values mark their own way (never in the walk of the prepared links).
  void AppliquerAuCours(TValeursPlaces& valeurs, TSemaines semaines, bool concerne, bool marque);
  // The pairs made so far; the first NombreCouples_ serve the evaluation.
  std::vector<std::unique_ptr<TContrainteCoupleMatieres>> Couples_;
  std::size_t NombreCouples_ = 0;
  // The weeks of the preparation, for the pairs prepared at their first
  // linked course.
  TSemaines SemainesPreparees_ = 0;
  // Every pair of the evaluation CompteUneFoisLesCoursLies.
  bool RepetesSansEffet_ = false;
  // The records taken (record number, rank in the class's records), by
  // record number.
  using TRetenues = std::vector<std::pair<std::uint32_t, std::size_t>>;
  TRetenues Retenues_;
  // A pair of the evaluation as its rule is defined from a record taken:
  // its two subjects and the kinds the class records for it, side by side,
  // as the evaluation of a class reads them all at once, in the order of
  // the records taken.
  struct TDefinitionCouple {
    std::uint32_t Matiere1 = 0;
    std::uint32_t Matiere2 = 0;
    TContrainteCoupleMatieres::TTypes Types;
    friend bool operator==(const TDefinitionCouple&, const TDefinitionCouple&) = default;
  };
  using TDefinitions = std::vector<TDefinitionCouple>;
  // Those of a course teaching several subjects to the resource (those of
  // one subject are kept with the class's records).
  TDefinitions DefinitionsRetenues_;
  // Those the model lists (MatieresPourRessource), or the linked course's
  // own subject alone where the model holds no resource lines: the
  // subjects are those of MatieresLie_.
  std::vector<std::uint32_t> MatieresCoursLie_;
  std::uint32_t MatiereSeule_ = 0;
  std::span<const std::uint32_t> MatieresLie_;
#ifdef ZEM_INVARIANTS
  std::vector<std::uint32_t> MatieresVerifiees_;
#endif
  // The two subjects of each pair of the evaluation.
  std::vector<std::uint32_t> MatieresCouples_;
  // By subject number, 1 for those of MatieresCouples_ (0, no subject, stays 0).
  std::vector<std::uint8_t> DansCouples_;
  // The structure whose courses' subjects all fall within DansCouples_
  // (none yet: no model's generation reaches the largest number).
  std::uint64_t StructureCouverte_ = UINT64_MAX;
  bool DansCouples(std::uint32_t matiere) const {
    return matiere != 0 && matiere < DansCouples_.size() && DansCouples_[matiere] != 0;
  }
  // A class's records in their order but by first subject, and the ranks
  // among them of its forbidden successions by second subject: a course
  // looks only at those of its subjects, where a class holds a record for
  // every subject it is taught. Made again when the structure or the
  // records move.
  struct TRecordsClasse {
    bool Connus = false;
    std::uint64_t Structure = 0;
    const TContrainteMatiereModele* Debut = nullptr;
    std::size_t Nombre = 0;
    std::vector<TContrainteMatiereModele> ParMatiere1;
    std::vector<std::uint32_t> SuccessionsParMatiere2;
    // By subject number, where its records begin among ParMatiere1 (by
    // first subject) and its forbidden successions among
    // SuccessionsParMatiere2 (by second subject); the next subject's
    // beginning ends them. A subject past the table has none.
    std::vector<std::uint32_t> DebutsMatiere1;
    std::vector<std::uint32_t> DebutsSuccessions;
    // The pairs a course teaching one subject to the class or a part of
    // it defines, in the order their subjects were first met, found at the
    // subject's first course: they follow from the records alone, and the
    // courses of a subject are evaluated again and again. By subject
    // number, its entry's rank plus one (0, or past the table: none yet).
    struct TRetenuesMatiere {
      std::uint32_t Matiere = 0;
      TDefinitions Definitions;
    };
    std::vector<TRetenuesMatiere> ParMatiere;
    std::vector<std::uint32_t> RangsParMatiere;
  };
  // The records of a first subject, and the forbidden successions of a
  // second subject, as ranges [first, last) of their lists.
  static std::pair<std::size_t, std::size_t> Plage(const std::vector<std::uint32_t>& debuts,
                                                   std::uint32_t matiere) {
    if (static_cast<std::size_t>(matiere) + 1 >= debuts.size()) return {0, 0};
    return {debuts[matiere], debuts[matiere + 1]};
  }
  std::vector<TRecordsClasse> RecordsClasses_;
  TRecordsClasse RecordsVerifies_;
  TRecordsClasse& RecordsClasse(std::uint32_t classe,
                                std::span<const TContrainteMatiereModele> liste);
  // The records the subjects of the context take of the class's (every
  // record of a first subject, one per second subject, a symmetric kind
  // between two of them once; the forbidden successions to one), and the
  // pairs they define.
  void Retenir(const TRecordsClasse& records, TRetenues& retenues,
               TDefinitions& definitions) const;
};

}  // namespace zem
