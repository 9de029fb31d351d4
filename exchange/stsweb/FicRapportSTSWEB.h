#pragma once
// The report of a build from the national staff-and-services file: under a
// heading, one line per kind of data the run read, most with their count,
// made at display time from a fixed list of line definitions. A line whose
// table the run did not read, or read empty, is not shown, and the window's
// height follows the lines shown.

#include <QLabel>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TImportExport;
class TXebsSkinButton;
class TFicheRapportSTSWEB;

// One line of the report.
struct TDefinitionRubrique {
  enum : std::uint8_t { StyleGras = 1, StyleRetrait = 2, StyleNombre = 4 };
  using TSurTexte = void (TFicheRapportSTSWEB::*)(const TDefinitionRubrique& rubrique,
                                                   std::string& texte) const;
  std::uint8_t Style = 0;
  // The record table counted (its class); empty for none.
  std::string ClasseTable;
  std::string Libelle;
  // The form's own making of the text, when the table's count is not it.
  TSurTexte SurTexte = nullptr;
  // 5 more pixels after the line.
  bool EspaceApres = false;
};

class TFicheRapportSTSWEB : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheRapportSTSWEB(QWidget* owner = nullptr);
  ~TFicheRapportSTSWEB() override;

  // The run reported on, set before the window is shown.
  TImportExport* ImportExport = nullptr;
  std::vector<TDefinitionRubrique> Rubriques;
  int PositionLigne = 0;

  QLabel* LabelTitre;
  TXebsSkinButton* BtnFermer;
  // The lines made by the last showing, in order.
  const std::vector<QLabel*>& Lignes() const { return lignes_; }

  void FormCreate();
  void FormShow();
  void FormDestroy();

  void DefinirRubriques();
  void AjouterLigne(const TDefinitionRubrique& rubrique);
  void TexteRubrique(const TDefinitionRubrique& rubrique, std::string& texte) const;
  void TexteDeTable(const TDefinitionRubrique& rubrique, std::string& texte) const;
  void TexteProfesseurs(const TDefinitionRubrique& rubrique, std::string& texte) const;
  void TexteClasses(const TDefinitionRubrique& rubrique, std::string& texte) const;
  // Whether the run read a service of a group (true) or of a division.
  bool ExisteServiceDeStructure(bool estGroupe) const;

  // The width of the heading and of the lines.
  static constexpr int LargeurLignes = 420;
  static constexpr int Bordure = 10;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  std::vector<QLabel*> lignes_;
};

namespace FicRapportSTSWEB {

// The report of that run, shown modally.
void AfficherRapport(TImportExport& importExport);

void Initialiser();
void Finaliser();

}  // namespace FicRapportSTSWEB
}  // namespace zem
