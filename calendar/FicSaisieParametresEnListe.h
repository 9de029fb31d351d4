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
#include <QTableWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TUniteTable;

class TFicheSaisieParametresEnListe : public TXeSkinFrame {
  Q_OBJECT

 public:
  // The page for a kind of list (-1: the kind of the settings window's
  // current tab).
  explicit TFicheSaisieParametresEnListe(QWidget* owner = nullptr, std::int32_t genre = -1);

  QLabel* TitreListePreferences;
  QTableWidget* ListePreferences;
  // The entries of a new row, one per column asked, in their order of
  // entry, each under its column; EditNouveau is the first.
  std::vector<QLineEdit*> EditsNouveau;
  QLineEdit* EditNouveau;
  QPushButton* BtnCreer;
  QPushButton* BtnSupprimer;
  // The disciplines nothing uses deleted at once (the disciplines' list
  // only; enabled while there are some, which the list shows in red).
  QPushButton* BtnSupprimerInutilisees;
  // The sub-families of the family selected (the families' lists only).
  TFicheSaisieParametresEnListe* SousFamilles = nullptr;
  // The weeks of the alternation cycle (the alternations' list only).
  QLabel* LabelNbSemaines;
  QLineEdit* EditNombreSemaine;

  std::int32_t Genre() const { return genre_; }
  // The record of a row (0: none).
  std::uint32_t Numero(int ligne) const;
  // A value typed in a cell, a new row, the selected row deleted.
  bool SaisirCellule(int ligne, int colonne, const std::string& texte);
  bool Creer(const std::string& texte);
  // A new row from the texts of its entries, in their order of entry.
  bool Creer(const std::vector<std::string>& textes);
  // The selected row deleted, after the kind's refusals and its question.
  void BtnSupprimerClick();
  void BtnSupprimerInutiliseesClick();
  // The weeks of the alternation cycle typed: 1 to 52, else refused with a
  // message; a change brings the alternations' numerators along.
  bool SaisirNombreSemaines(const std::string& texte);
  void Actualiser();
  // The sub-families' list shows those of the family of the current row.
  void ActualiserSousFamilles();

 private:
  std::int32_t genre_;
};

namespace FicSaisieParametresEnListe {

// A column of a kind of list: its title, the text of a record's cell, and
// the write of a typed text into a record (false: refused; none: the column
// is only shown).
struct TColonneListe {
  const char* CleTitre;
  int Largeur;
  std::function<std::string(std::uint32_t numero)> Lire;
  std::function<bool(std::uint32_t numero, const std::string& texte)> Ecrire;
  // What a typed text must be, and the message of a text refused (none:
  // any text; the base's own refusals are told with a common message).
  std::function<bool(const std::string& texte)> Valide = {};
  const char* CleRefus = nullptr;
};

// A kind of list.
struct TGenreListe {
  std::int32_t Genre;
  const char* CleTitre;
  std::function<TUniteTable&()> Unite;
  // The records shown, in order.
  std::function<std::vector<std::uint32_t>()> Lignes;
  std::vector<TColonneListe> Colonnes;
  // A new record from the texts typed in the columns of OrdreCreation, in
  // that order, each valid as its column says (false: refused); none: no
  // creation in this list.
  std::function<bool(const std::vector<std::string>& textes)> Creer;
  std::vector<int> OrdreCreation = {0};
  // Why the current record cannot be deleted (the key of the message; null
  // or none: it can), and the key of the question asked before a deletion.
  std::function<const char*()> Obstacle = {};
  const char* CleConfirmation = "FicSaisieParametresEnListeConfirmerSuppression";
  // A record shown in red (none: none is).
  std::function<bool(std::uint32_t numero)> EnRouge = {};
  // What the question says first about the current record, when anything
  // (the key; null or none: nothing).
  std::function<const char*()> CleAvertissement = {};
};

// A record of a kind deleted: refused with its message when the kind says
// it cannot be, asked first (Yes and No), then deleted; true when deleted.
bool SupprimerLigne(const TGenreListe& genre, std::uint32_t numero);
// The disciplines nothing uses (the default one aside).
std::uint32_t NombreDisciplinesInutilisees();

// The kind of the list of the sub-families of a family, and the family it
// shows (0: none).
inline constexpr std::int32_t GenreSousFamilles = 18;
inline std::uint32_t FamilleDesSousFamilles = 0;

// The numerators of the alternations brought to a cycle of n weeks: the
// standard codes take their share of the cycle (H all of it, Q, Q1, Q2 and
// S1 half rounded up, S2 half rounded down, T1, T2, T3 a third, T12, T13,
// T23 two thirds), any other keeps its own, lowered to n when above it.
std::uint32_t NumerateurPourCycle(std::string_view code, std::uint32_t ancien, std::uint32_t n);
void RecalculerNumerateurs();

// The kind of a number (null when none).
const TGenreListe* GenreDeListe(std::int32_t genre);

// A weighting as typed ("1,5" or "2"): its thousandths; false unless a
// number above 0 with 3 decimals at most.
bool LirePonderation(const std::string& texte, std::int32_t& milliemes);
std::string TextePonderation(std::int32_t milliemes);

void Initialiser();

}  // namespace FicSaisieParametresEnListe
}  // namespace zem
