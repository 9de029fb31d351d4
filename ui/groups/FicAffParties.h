#pragma once
// The partitions and parts of a class, a display beside the classes list:
// for the class selected there, its partitions and the parts of the
// partition chosen, each list with its creation row; names are typed in
// place, the parts' head counts too (with the students' count beside when
// students are managed), and Delete removes a partition or a part once
// asked.

#include <cstdint>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;
class TFicheAffEleves;

class TFicheAffParties : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffParties(QWidget* parent = nullptr);
  ~TFicheAffParties() override;

  const char* ClasseFiche() const override { return "TFicheAffParties"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;

  QWidget* PanelParties;
  QLabel* PanelMessageParties;
  TXeSkinPanelTitre* PanelTitreParties;
  QWidget* PanelFenetrePartitions;
  TXeSkinPanelTitre* PanelTitrePartitions;
  TXeSkinListe* ListePartitions;
  QWidget* PanelFenetreParties;
  TXeSkinPanelTitre* PanelTitrePartiesDivision;
  TXeSkinListe* ListePartiesDivision;

  // With students managed, the students of the first part selected, below
  // the lists (null until a part is selected).
  TFicheAffEleves* FenetreEleves() const { return eleves_; }
  void ChoisirParties();

  // The class shown (0: none), its partitions, the partition chosen and its
  // parts, in the rows' order.
  std::uint32_t Classe() const { return classe_; }
  const std::vector<std::uint32_t>& Partitions() const { return partitions_; }
  std::uint32_t Partition() const { return partition_; }
  const std::vector<std::uint32_t>& Parties() const { return parties_; }
  // What a cell shows: partitions (column 1), parts (1 name, 2 head count
  // typed, 3 head count of the students); rows from 1.
  std::string TextePartition(int rang) const;
  std::string TextePartie(int rang, int colonne) const;

  // The edits as the lists' entries end (rang 0: the creation row).
  void ChoisirPartition(int rang);
  void SaisirNomPartition(int rang, const std::string& nom);
  void SaisirNomPartie(int rang, const std::string& nom);
  void SaisirEffectifPartie(int rang, const std::string& texte);
  void SupprimerPartitionSelectionnee();
  void SupprimerPartieSelectionnee();
  // A class of the classes list released at a point of the screen: over
  // the parts shown, it becomes a part of the class shown in the partition
  // shown (once its refusals passed and the user said yes), and true;
  // elsewhere, false and nothing done.
  bool DeposerClasse(std::uint32_t classe, int xEcran, int yEcran);
  // A part of the list released at a point of the screen: over the list of
  // the current display's list window, it becomes a class (once its
  // refusals passed and the user said yes), and true; elsewhere, false.
  bool DeposerPartie(std::uint32_t partie, int xEcran, int yEcran);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Construire();
  void RemplirPartitions();
  void RemplirParties();
  void Disposer();
  std::uint32_t PartitionDuRang(int rang) const;
  std::uint32_t PartieDuRang(int rang) const;
  bool ElevesGeres() const;
  // Rows of the classes list may be dragged here while parts are shown.
  void PermettreDeplacementClasses(bool permis);
  std::uint32_t classe_ = 0, partition_ = 0, partieDeplacee_ = 0;
  std::vector<std::uint32_t> partitions_, parties_;
  TFicheAffEleves* eleves_ = nullptr;
  void FermerEleves();
};

namespace FicAffParties {

inline TFicheAffParties* FicheAffParties = nullptr;

// The class of the classes list's first selected item when it is a class
// (0 for a part, or nothing selected).
std::uint32_t ClasseSelectionnee();

void Initialiser();
void Finaliser();

}  // namespace FicAffParties
}  // namespace zem
