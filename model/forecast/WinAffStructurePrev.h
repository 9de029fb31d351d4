#pragma once
// The rows of next year's needs of one level: one row per structure and
// total rows by subject, sub-subject and discipline, with their hours and
// weighted hours, an expand state and the texts of every column. Two ways of
// counting: by planned-class headcount (the structures of the services of
// the level's planned classes) and by formation headcount (the forecast
// structures of the level, built from the formations).
//
// The rows are a plain vector kept in the grouping order (subject, election
// modality, sub-subject, discipline, level of the row with totals first,
// kind of duration, classes, duration, weighting); the display order puts
// the visible rows first, each part in grouping order. Subjects, disciplines
// and weightings are kept by their rank in their table's order, so that the
// rows sort as those tables do.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

struct TLigneStructurePrev {
  bool Visible = false;
  // The structure of planned classes (class mode) or forecast structure
  // (formation mode); 0 on an inserted total row.
  std::uint32_t Numero = 0;
  std::uint32_t Service = 0;  // class mode: the service carrying the structure
  std::uint32_t RangMatiere = 0;
  std::uint8_t Modalite = 0;  // election modality of the subject, 0 none
  bool EstSousService = false;
  bool EstGroupe = false;
  std::uint8_t NiveauLigne = 0;  // 0 structure, 1 discipline, 2 sub-subject, 3 subject total
  std::uint32_t RangSousMatiere = 0;
  std::uint32_t RangDiscipline = 0;
  std::string TexteMEF;
  std::string TexteClasses;
  std::uint8_t GenreDuree = 0;  // 0 whole class, 1 split class, 2 reduced group
  std::int32_t Duree = 0;
  std::uint32_t RangPonderation = 0;
  std::int32_t Effectif = 0;
  std::int32_t EffectifMEF = 0;
  std::int32_t NombreStructures = 0;
  std::int32_t BesoinsPonderes = 0;
  std::int32_t Besoins = 0;
  std::int32_t EffectifAttribue = -1;
  std::string TexteDiscipline;  // formation mode, cut to 25
};

class TInfosAffichageStructurePrev {
 public:
  explicit TInfosAffichageStructurePrev(bool parClasse);
  virtual ~TInfosAffichageStructurePrev() = default;
  TInfosAffichageStructurePrev(const TInfosAffichageStructurePrev&) = delete;
  TInfosAffichageStructurePrev& operator=(const TInfosAffichageStructurePrev&) = delete;

  std::uint32_t Niveau = 0;
  // Structure numbers of the selected rows (insertion order, no duplicate).
  std::vector<std::uint32_t> Selection;
  // Structure numbers shown the other way from Deploye (sorted, no duplicate).
  std::vector<std::uint32_t> Basculees;
  bool Deploye = false;
  std::int32_t TotalBesoins = 0;
  std::int32_t TotalBesoinsPonderes = 0;
  bool AvecPonderation = false;
  const bool ParClasse;
  std::uint8_t AffichageMatiere;  // 0 code, 1 label, 2 code " - " label

  // The rows, in grouping order.
  const std::vector<TLigneStructurePrev>& Lignes() const { return lignes_; }

  virtual void Remplir() = 0;
  void DefinirNiveau(std::uint32_t niveau);
  void SetDeploye(bool deploye);
  std::uint32_t NombreLignesVisibles() const;

  // The row at a display position (from 1) made current; true when it
  // exists and stands for a structure that still exists.
  virtual bool AllerALaLigne(std::uint32_t ligne);
  const TLigneStructurePrev* LigneCourante() const;
  const TLigneStructurePrev* LigneAffichee(std::uint32_t ligne) const;
  // The display position (from 1) of a structure's row; 0 for none.
  std::uint32_t PositionAffichee(std::uint32_t numero) const;
  bool ChercherLigneStructure(std::uint32_t numero);
  // Saved and restored current row (a stack).
  void SauverPositions() { pile_.push_back(courante_); }
  void RestaurerPositions();

  virtual bool EstLigneStructure() const = 0;
  virtual bool EstEnExces() const = 0;
  bool EstDansSousMatiere() const;
  // On a subject total: its rows shown or hidden; true when some changed.
  bool BasculerGroupe();

  // The texts of the current row's columns.
  std::string TexteMatiereNumero(std::uint32_t matiere) const;
  virtual std::string TexteMatiere() const;
  std::string TexteModalite() const;
  virtual std::string TexteDiscipline() const;
  std::string TextePonderation() const;
  std::string TexteMEF() const;
  virtual std::string TexteClasses() const { return {}; }
  virtual std::string TexteEffectif() const;
  std::string TexteDureeClasse() const;
  std::string TexteNombreClasses() const;
  std::string TexteNombreGroupes() const;
  std::string TexteDureeReduite() const;
  std::string TexteDureeDedoublee() const;
  std::string TexteBesoins() const;
  std::string TexteBesoinsPonderes() const;

 protected:
  void Vider();
  void Inserer(TLigneStructurePrev ligne);
  void Trier();
  // The grouping key comparison (class or formation order of the totals).
  bool AvantRegroupement(const TLigneStructurePrev& a, const TLigneStructurePrev& b) const;
  void Reordonner();
  bool EstBasculee(std::size_t i) const;
  bool MemeMatiere(const TLigneStructurePrev& a, const TLigneStructurePrev& b) const {
    return a.RangMatiere == b.RangMatiere && a.Modalite == b.Modalite;
  }

  std::vector<TLigneStructurePrev> lignes_;
  std::vector<std::size_t> affichage_;  // display order: indexes into lignes_
  std::size_t courante_ = SIZE_MAX;     // index into lignes_
  std::vector<std::size_t> pile_;
};

struct TStructureLue;
using TStructuresLues = std::map<std::uint32_t, TStructureLue>;

class TInfosAffichageStructureClassePrev : public TInfosAffichageStructurePrev {
 public:
  TInfosAffichageStructureClassePrev() : TInfosAffichageStructurePrev(true) {}
  void Remplir() override;
  bool AllerALaLigne(std::uint32_t ligne) override;
  bool EstLigneStructure() const override;
  bool EstEnExces() const override;
  std::string TexteMatiere() const override;
  std::string TexteDiscipline() const override;
  std::string TexteClasses() const override;
  std::string TexteEffectif() const override;
  bool PeutRegrouper() const;
  bool Regrouper();
  bool PeutDegrouper() const;
  void Degrouper();

 private:
  void AjouterLigne(std::uint32_t service, std::uint32_t structure);
  void RepartirEffectifs(TStructuresLues& lues);
  void CalculerTotaux(TStructuresLues& lues);
  std::set<std::uint32_t> numeros_;  // the structures already given a row
};

class TInfosAffichageStructureMefPrev : public TInfosAffichageStructurePrev {
 public:
  TInfosAffichageStructureMefPrev() : TInfosAffichageStructurePrev(false) {}
  void Remplir() override;
  // The row made current, then its forecast structure.
  bool AllerALaLigne(std::uint32_t ligne) override;
  bool EstLigneStructure() const override;
  bool EstEnExces() const override;
  std::string TexteMatiere() const override;
  std::string TexteEffectif() const override;
  // Every structure's formations give the size its kind of duration needs.
  bool CalculPossible() const;
  // The numbers of classes or groups of the level's structures counted
  // from their headcounts and sizes (those already given left when asked),
  // with their discipline links in line; a structure whose size is missing
  // keeps its number and is counted in the message shown. The answer: how
  // many could not be counted.
  std::uint32_t CalculerNombreStructures(bool seulementLignesVides);
  // Some structures have a number and others none.
  bool LignesMixtes() const;

 private:
  void CalculerTotaux();
  void CalculerDisciplines();
  std::optional<std::int32_t> NombreCalcule(const TLigneStructurePrev& l) const;
  // The ranks, in the formations' codes order, of each structure's formations.
  std::map<std::uint32_t, std::set<std::uint32_t>> mefs_;
};

namespace WinAffStructurePrev {

// The level the forecast displays show (the first level with formations
// takes its place when it has none).
inline std::uint32_t NiveauAffichePrevision = 1;
// How subjects are named in a new display (kept for the session).
inline std::uint8_t AffichageMatiereParDefaut = 1;

// The number of classes (kind 0) or groups (1 split: two per class,
// 2 reduced) a headcount needs with the given sizes; nothing when the size
// the kind uses is missing (0, or the unsigned maximum that stands for "no
// formation gives one"), so that no count comes out of nothing.
inline constexpr std::uint32_t SansTaille = 0xFFFFFFFFu;
std::optional<std::int32_t> NombreStructuresPourEffectif(std::uint8_t genreDuree,
                                                         std::int32_t effectif,
                                                         std::uint32_t tailleClasse,
                                                         std::uint32_t tailleGroupe);

// A headcount typed by the user: a whole number from 0 (blanks around it
// allowed); nothing, with the message shown, for anything else.
std::optional<std::int32_t> LireEffectifSaisi(std::string_view texte);

// The headcount of a grouped structure of planned classes: given for the
// whole structure (the services' own left as they are), or per class (-1 on
// the structure and each service its value). Values below 0 are refused
// with the message, nothing changed. True when stored.
bool EnregistrerEffectifStructureClasse(
    std::uint32_t structure, bool global, std::int32_t effectifGlobal,
    const std::vector<std::pair<std::uint32_t, std::int32_t>>& parService);

// What the classes list shows of next year's structures under a level's
// heading: the most classes one structure of the level is taught in (the
// classes the level needs), 0 without structure; and the levels the
// structures name, in increasing numbers, each once.
std::int32_t BesoinsNiveau(std::uint32_t niveau);
std::vector<std::uint32_t> NiveauxDesStructures();

void Initialiser();
void Finaliser();

}  // namespace WinAffStructurePrev
}  // namespace zem
