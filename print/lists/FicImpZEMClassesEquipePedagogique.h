#pragma once
// The print of the teaching team of each chosen class (and of each part
// when the classes list shows them; print number 3030900): a title with the
// head count and the main teachers, then the teachers, with the subjects
// each one teaches and the hours when asked, sorted by subject or by
// teacher, dealt column-wise into lists side by side across the page, as
// many as fit, or in one-list-per-page mode as many as the team needs on a
// page of its own.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/framework/LignesImpression.h"
#include "print/framework/XeSkinFormImpression.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace zem {

class TQRVCLReport;

// A printed line: blank (0), entries (1) or a title (2), its title line
// (1 to 3), its texts (an entry line holds list after list the texts of one
// entry each), and the number of lists of the team it belongs to.
struct TLigneEquipe {
  std::uint8_t Genre = 0;
  std::int32_t LigneTitre = 1;
  std::vector<std::string> Textes;
  std::int32_t NombreListes = 1;
};

namespace FicImpZEMClassesEquipePedagogique {

inline constexpr std::int32_t NumeroImpression = 3030900;
// A page must hold the two title lines and an entry line.
inline constexpr int LignesParPageMinimum = 3;

struct TOptions {
  bool TriParMatiere = true, Matieres = true, Heures = true, UneListeParPage = true;
};
std::vector<std::uint8_t> OctetsOptions(const TOptions& o);
TOptions OptionsDOctets(const std::vector<std::uint8_t>& octets);

// A teaching team as it prints.
struct TEquipe {
  std::uint8_t Genre = 2;  // 2 a class, 3 a part
  std::uint32_t Numero = 0;
  std::uint32_t Classe = 0;  // the class, or the part's class
  std::string Titre;
  // The main teachers' label and names (a class only).
  std::string LibellePrincipal;
  std::vector<std::string> Principaux;
  std::vector<std::vector<std::string>> Entrees;
};
// The teacher's text: civility, a blank, his name and first name.
std::string TexteProfesseur(std::uint32_t professeur);
// The team of a class (2) or part (3) over the whole year with the options'
// texts; `deploye`: the classes list shows the parts.
TEquipe Equipe(std::uint8_t genre, std::uint32_t numero, bool deploye, const TOptions& o);
// The classes and parts of a choice (0 all, 1 extracted, 2 selected), in the
// classes list's order.
std::vector<std::pair<std::uint8_t, std::uint32_t>> Lignes(std::uint8_t choix);

// The lines of the teams: `listes` lists across a page unless one list per
// page; `tient` tells whether a text takes one line across the page. False,
// nothing built, when a page holds too few lines.
bool ConstruireLignes(const std::vector<TEquipe>& equipes, const TOptions& o, std::int32_t listes,
                      const std::function<bool(const std::string&)>& tient,
                      TLignesImpression<TLigneEquipe>& lignes);
// The lists a page of the store shows: the most of its lines' teams.
std::int32_t ListesDeLaPage(const TLignesImpression<TLigneEquipe>& lignes, std::uint32_t page);
// The entries of a team dealt into n lists: entry r + (k - 1) R on line r
// of list k, R = ceil(E / n); the entry's rank (from 1) per line and list,
// 0 where the list has none.
std::vector<std::vector<std::uint32_t>> Repartition(std::uint32_t entrees, std::int32_t listes);

void Initialiser();

}  // namespace FicImpZEMClassesEquipePedagogique

class TFicheImpZEMClassesEquipePedagogique : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpZEMClassesEquipePedagogique(QWidget* parent = nullptr);

  QGroupBox* GroupBoxContenu;
  QCheckBox* CheckBoxImprimerMatiereProf;
  QCheckBox* CheckBoxImprimerHeureProf;
  QLabel* LabelChoixTriListe;
  QRadioButton* RadioButtonChoixTriMatiere;
  QRadioButton* RadioButtonChoixTriProf;
  QGroupBox* GroupBoxDisposition;
  QCheckBox* CheckBoxUneListeParPage;

  const FicImpZEMClassesEquipePedagogique::TOptions& Options() const { return options_; }
  void OptionsChangees();
  int Preparer(TQRVCLReport& report);

 private:
  FicImpZEMClassesEquipePedagogique::TOptions options_;
};

}  // namespace zem
