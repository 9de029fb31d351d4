#pragma once
// The page of the short reference lists of a base: weightings, disciplines,
// levels, modalities, absence reasons, course labels, and the families of
// subjects, teachers and students. The kind of list is the one of the tab
// the page is made for; each kind says its table, its columns (how a cell
// reads and how a typed value is written, refused with a message when the
// base does not take it) and how a new row is made from the texts typed in
// the columns it asks, in their order of entry.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/graphpan.h"
#include "ui/lists/WinPrApp.h"
#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TUniteTable;
class TXeSkinListe;

class TFicheSaisieParametresEnListe : public TXeSkinFrame {
  Q_OBJECT

 public:
  // The page for a kind of list (-1: the kind of the settings window's
  // current tab).
  explicit TFicheSaisieParametresEnListe(QWidget* owner = nullptr, std::int32_t genre = -1);

  QLabel* TitreListePreferences;
  // The program's list: the titles, the creation row (outside consultation)
  // and a row per record; cells entered in place, rows deleted through the
  // list's own request (the Delete key, the ghost dragged out).
  TXeSkinListe* ListePreferences;
  // The sub-families of the family selected (the families' lists only).
  TFicheSaisieParametresEnListe* SousFamilles = nullptr;
  // The disciplines nothing uses deleted at once (the disciplines' list
  // only; enabled while there are some, which the list shows in red).
  QPushButton* BtnSupprimer;
  // The weeks of the alternation cycle (the alternations' list only).
  QLabel* LabelNbSemaines;
  QLineEdit* EditNombreSemaine;

  std::int32_t Genre() const { return genre_; }
  const WinPrApp::TGenreListe* GenreListe() const { return WinPrApp::GenreDeListe(genre_); }

  // The records shown, in order (data row n, from 0 here, is Lignes[n]),
  // and the texts typed so far on the creation row, in the order of entry.
  std::vector<std::uint32_t> Lignes;
  std::vector<std::string> TamponCreation;
  int NombreLignes() const { return static_cast<int>(Lignes.size()); }
  // Whether the list shows its creation row now.
  bool CreationOuverte() const;
  // The record of a row (0: none), the text of one of its cells, whether
  // it is drawn in bold, the colour its cell is drawn on when not selected.
  std::uint32_t Numero(int ligne) const;
  std::string Texte(int ligne, int colonne) const;
  bool EnGras(int ligne) const;
  bool EnRouge(int ligne) const;
  TColor Fond(int ligne, int colonne) const;
  // The row selected alone (the selection procedure runs), and the first
  // selected row (-1: none).
  void SelectionnerLigne(int ligne);
  int LigneSelectionnee() const;

  // A value typed in a cell, a new row, the selected row deleted.
  bool SaisirCellule(int ligne, int colonne, const std::string& texte);
  // Whether a cell may be entered, clicked (a protected record tells why)
  // or reached by going on from the row before (a protected record is
  // passed over).
  bool EntrerCellule(int ligne, int colonne, bool enchainee);
  // The colour dialog over a colour cell, preset with the record's colour;
  // the colour chosen is written (false: cancelled or refused).
  bool ChoisirCouleur(int ligne, int colonne);
  bool Creer(const std::string& texte);
  // A new row from its texts, in their order of entry.
  bool Creer(const std::vector<std::string>& textes);
  // The list's deletion: the selected row deleted, after the kind's
  // refusals and its question.
  void ListePreferencesSurSuppression();
  // The disciplines nothing uses deleted, once the user agrees.
  void BtnSupprimerClick();
  // The weeks of the alternation cycle typed: 1 to 52, else refused with a
  // message; a change brings the alternations' numerators along.
  bool SaisirNombreSemaines(const std::string& texte);
  // The rows shown again (mode 2: the selection kept in view), the
  // selection procedure run again.
  void Actualiser(int mode = 2);
  // The sub-families' list shows those of the family of the selected row.
  void ActualiserSousFamilles();

 signals:
  // A record of the list was made, changed or deleted (a page holding the
  // list shows what follows from it).
  void Modifiee();

 private:
  void Selection();
  std::int32_t genre_;
};

namespace FicSaisieParametresEnListe {

// The kinds of list are the parameter lists' own.
using TColonneListe = WinPrApp::TColonneListe;
using TGenreListe = WinPrApp::TGenreListe;
using WinPrApp::GenreSousFamilles;
using WinPrApp::Cycle;
inline std::uint32_t& FamilleDesSousFamilles = WinPrApp::FamilleDesSousFamilles;

std::uint32_t NombreDisciplinesInutilisees();
std::uint32_t NumerateurPourCycle(std::string_view code, std::uint32_t ancien, std::uint32_t n);
void RecalculerNumerateurs();
const TGenreListe* GenreDeListe(std::int32_t genre);

// A weighting as typed ("1,5" or "2"): its thousandths; false unless a
// number above 0 with 3 decimals at most.
bool LirePonderation(const std::string& texte, std::int32_t& milliemes);
std::string TextePonderation(std::int32_t milliemes);

void Initialiser();

}  // namespace FicSaisieParametresEnListe
}  // namespace zem
