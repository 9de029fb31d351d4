#pragma once
// Teachers given to next year's services chosen in the alignment grid: one
// service goes straight to the teacher chooser (each teacher with his
// forecast occupation and his quota); several open "Affecter les
// professeurs...", the services by subject, one team of teachers per
// subject. Also the window of services shared with the alignment dialog,
// and the chooser of classes the grid's level box offers.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/skin/XeSkinFrame.h"

class QWidget;

namespace zem {

class TXeSkinListe;

// A list of lines to tick (teachers, classes): a first row that stands for
// none when asked, then one row per item with its texts.
class TFrameChoixCoches : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFrameChoixCoches(QWidget* parent = nullptr);
  bool ChargerRessource() override;
  std::string NomClasse() const override { return "TFrameChoixCoches"; }

  struct TColonne {
    std::string Titre;
    int Largeur;
  };
  struct TElement {
    std::uint32_t Numero;
    std::vector<std::string> Textes;
  };
  void Initialiser(const std::vector<TColonne>& colonnes, std::vector<TElement> elements,
                   std::vector<std::uint32_t> choisis, const std::string& aucun);
  // A row (from 1) clicked: the row of none empties the choice.
  void Basculer(std::size_t ligne);
  std::vector<std::uint32_t> Choisis;
  std::vector<TElement> Elements;
  std::string Aucun;
  TXeSkinListe* Liste = nullptr;

 private:
  std::vector<TColonne> colonnes_;
};

// The lines of services of the alignment and assignment dialogs: subject
// (spanning its lines), class, hours (alignment only), the subject's team.
class TFrameServicesAlignement : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFrameServicesAlignement(QWidget* parent = nullptr);
  bool ChargerRessource() override;
  std::string NomClasse() const override { return "TFrameServicesAlignement"; }

  struct TLigne {
    std::uint32_t Service, Classe, Matiere, Duree;
  };
  // The lines shown and where the teams are read and written.
  std::function<std::vector<TLigne>()> Lignes;
  std::function<std::vector<std::uint32_t>(std::uint32_t matiere)> Equipe;
  std::function<void(std::uint32_t matiere, std::vector<std::uint32_t>)> ChangerEquipe;
  std::function<void()> SurSelection;
  void Initialiser(bool avecDuree);
  void Rafraichir();
  std::vector<std::uint32_t> ServicesSelectionnes() const;
  // The team of a line's subject chosen again.
  void EditerEquipe(std::size_t rang);
  TXeSkinListe* ListeService = nullptr;
  QWidget* Haut = nullptr;  // above the list, for the alignment's subject and colour

 private:
  std::vector<TLigne> lignes_;
  bool avecDuree_ = false;
};

namespace FicAffectationProfesseur {

// The teacher chooser: the list in and out; true when validated.
bool ChoisirProfesseurs(QWidget* aCote, std::vector<std::uint32_t>& professeurs);
// Classes ticked among every class; true when validated.
bool ChoisirClasses(QWidget* aCote, std::vector<std::uint32_t>& classes);
// Teachers given to the services; true when something was validated.
bool AffecterProfesseurs(const std::vector<std::uint32_t>& services);
// The short label of a list of teachers, or the undesignated teacher's name.
std::string TexteEquipe(const std::vector<std::uint32_t>& professeurs);

void Initialiser();

}  // namespace FicAffectationProfesseur
}  // namespace zem
