#pragma once
// The periods page of the settings: up to two calendars (the ways the year
// is cut into periods), each with its type, its name when custom, the strip
// of its 52 weeks coloured by period, and the list of its periods (colour,
// name, abbreviation, first and last day, weeks worked, pre-selected
// alternation, closed). A week clicked on the strip splits its period
// there; a boundary can be moved to another week. In the list, a double
// click on the colour opens the colour dialog, the name and the
// abbreviation are typed in place, the alternation is picked from the list
// of alternations; a closed period changes none of them.
//
// A calendar that cannot be deleted because courses of it are not annual
// offers to extract those courses: they are extracted, over the whole year,
// and shown selected in the course list.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TFichePeriodes : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFichePeriodes(QWidget* owner = nullptr);

  // The columns of a period list.
  enum TColonne {
    ColCouleur,
    ColNom,
    ColAbreviation,
    ColDebut,
    ColFin,
    ColDuree,
    ColAlternance,
    ColCloture,
    NombreColonnes
  };
  // The data of a row's cells: the period's record number; in the
  // alternation column, the alternation's record number too.
  static constexpr int RolePeriode = Qt::UserRole;
  static constexpr int RoleAlternance = Qt::UserRole + 1;

  // The controls of calendar n (index n - 1).
  struct TPanneauCalendrier {
    QWidget* Panneau = nullptr;
    QComboBox* ComboCalendrier = nullptr;
    QLineEdit* EditNomCalendrier = nullptr;
    QPushButton* BtnSupprimerCalendrier = nullptr;
    std::array<QPushButton*, 52> DomaineDesPeriodes{};
    QTableWidget* ListePeriodesCalendrier = nullptr;
    QSpinBox* EditLimite = nullptr;     // the first week of a later period
    QSpinBox* EditNouvelleLimite = nullptr;
    QPushButton* BtnDeplacerLimite = nullptr;
    QPushButton* BtnSupprimerLimite = nullptr;
  };
  std::array<TPanneauCalendrier, 2> Calendriers;
  QPushButton* BtnPremierCalendrier;
  QPushButton* BtnDeuxiemeCalendrier;

  // The record number of the calendar of a Rang (0: none).
  static std::uint32_t Calendrier(std::uint32_t rang);

  void ComboCalendrierChange(std::uint32_t rang);
  void EditNomCalendrierExit(std::uint32_t rang);
  void BtnSupprimerCalendrierClick(std::uint32_t rang);
  void BtnCreerCalendrierClick(std::uint32_t rang);
  // A week clicked on the strip of calendar n: its period split there.
  void SemaineClick(std::uint32_t rang, int semaine);
  void BtnDeplacerLimiteClick(std::uint32_t rang);
  // A double click on a cell of a period list (the colour).
  void ListePeriodesDoubleClic(std::uint32_t rang, int ligne, int colonne);
  void ActualiserPage();

 private:
  void ConstruirePanneau(std::uint32_t rang);
  void ActualiserCalendrier(std::uint32_t rang);
  void CelluleModifiee(std::uint32_t rang, int ligne, int colonne);
  // A calendar asked for: its panel is shown before it exists, for its type
  // to be chosen.
  std::array<bool, 2> demande_{};
};

namespace FicPeriodes {

// The removal of a boundary between two periods: the period before the
// boundary takes the run after it. The extraction of the courses that keep a
// calendar from its deletion, which the extraction gives: the courses
// extracted over the whole year, then selected and shown in the course list.
struct TServicesPeriodes {
  std::function<bool(std::uint32_t calendrier, int semaine)> SupprimerLimite;
  std::function<void(const std::vector<std::uint32_t>& cours)> ExtraireCours;
};
inline TServicesPeriodes Services;

void Initialiser();
void Finaliser();

}  // namespace FicPeriodes
}  // namespace zem
