#pragma once
// The rows of the list of the SMS sent over a period: as a flat list of the
// messages sorted by a column, or as a tree of totals by month, then by
// class (students) or kind of recipient (teachers, guardians), then by
// recipient, then the messages, each total counting its messages and their
// cost. The rows live in a store of the object; the sent-SMS display and
// its print read the current row after AllerALaLigne.
//
// A message of the period is one sent from the first day's start to the
// end of the last day (its date below the day after): a month chosen ends
// on its last day, whatever time that day carries.
//
// The tree's order and the flat list's are kept beside the store, sorted on
// the texts' collation keys (each text's key made once), as are which rows
// are shown and which totals are open, by record number, with the shown
// rows in their order: a level applied or a total opened moves no row.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"

namespace zem {

struct TLigneSMSEnvoye {
  bool Visible;
  bool Deplie;
  std::uint8_t NiveauLigne;  // 1 month total, 2 class or kind total, 3 recipient total, 4 message
  TDateTime DateEnvoi;       // a total: the first day of its month
  ShortString<255> Classe;
  ShortString<255> NomDestinataire;
  ShortString<255> Etat;
  ShortString<255> SMSTypeOuTexte;
  ShortString<255> Telephone;
  double Cout;
  std::uint8_t GenreDestinataire;
  std::uint32_t Destinataire;
  std::uint32_t NumeroSMS;  // 0 for a total
  std::int32_t Nombre;      // the messages of a total
};

class TInfosAffichageSMSEnvoyes {
 public:
  // The columns of the list, by their rank.
  enum TColonne : std::uint8_t {
    ColDate = 0,
    ColClasse = 1,
    ColNomDest = 2,
    ColSMSType = 3,
    ColTelDest = 4,
    ColEtat = 5,
    ColNombre = 6,
    ColCout = 7
  };

  // The period: the school year of the base.
  TInfosAffichageSMSEnvoyes();
  ~TInfosAffichageSMSEnvoyes();
  TInfosAffichageSMSEnvoyes(const TInfosAffichageSMSEnvoyes&) = delete;
  TInfosAffichageSMSEnvoyes& operator=(const TInfosAffichageSMSEnvoyes&) = delete;

  // Every row rebuilt for the period, the totals and keys computed and the
  // level applied.
  void Remplir(TDateTime debut, TDateTime fin);
  // 0 the flat list; 1 to 4 the tree down to that level.
  void SetNiveau(std::uint8_t niveau);
  void SetColonneTri(std::uint8_t colonne);
  std::uint8_t Niveau() const { return niveau_; }
  std::uint8_t ColonneTri() const { return colonneTri_; }
  int NombreLignesVisibles() const { return static_cast<int>(affichees_.size()); }
  // The row of that rank (from 1) of the rows shown made current (its
  // Visible and Deplie as shown).
  bool AllerALaLigne(int rang);
  const TLigneSMSEnvoye* LigneCourante() const;
  // A total opened or closed, the rows below it shown or hidden.
  void BasculerLigne(int rang);
  // The date cell of the current row; the label of a total in a column.
  std::string TexteDate() const;
  std::string TexteCumul(std::uint8_t colonne) const;
  // The selected messages deleted after the question; true when one was.
  bool SupprimerSelection();

  TDateTime DateDebut = 0, DateFin = 0;
  double CoutTotal = 0;
  std::vector<std::uint32_t> Selection;  // SMS record numbers

 private:
  void CreerLignes();
  void DetruireLignes();
  void CalculerCumuls();
  void CalculerClesTri();
  void AppliquerNiveau();
  void ConstruireAffichees();

  TLigneSMSEnvoye* lignes_ = nullptr;
  // The record numbers in the tree's order and in the flat list's.
  std::vector<std::uint32_t> ordreArbre_, ordrePlat_;
  // By record number: the row's level, shown, opened; its place in the tree.
  std::vector<std::uint8_t> niveaux_;
  std::vector<bool> visibles_, deplies_;
  std::vector<std::uint32_t> rangsArbre_;
  // The rows shown, in the order shown.
  std::vector<std::uint32_t> affichees_;
  // What the tree and the flat list order the messages by, the texts with
  // their collation keys.
  struct TMessageTri {
    std::uint32_t Numero;
    TDateTime DateEnvoi;
    std::uint8_t GenreDestinataire;
    std::uint32_t Destinataire;
    double Cout;
    std::string Classe, NomDestinataire, SMSTypeOuTexte, Telephone, Etat;
    const std::string *CleClasse, *CleNom, *CleModele;
  };
  std::vector<TMessageTri> messages_;
  // Each text's collation key, made once (the texts repeat).
  std::unordered_map<std::string, std::string> cles_;
  const std::string& CleTexte(const std::string& texte);
  std::uint8_t niveau_ = 4;
  std::uint8_t colonneTri_ = ColDate;
};

namespace WinAffSMSEnvoyes {
void Initialiser();
}

}  // namespace zem
