#pragma once
// Teachers given to next year's services chosen in the alignment grid: one
// service goes straight to the teacher chooser (each teacher with his
// forecast occupation and his quota); several open "Affecter les
// professeurs...", the services by subject, one team of teachers per
// subject. Also the window of services shared with the alignment dialog,
// and the chooser of classes the grid's level box offers. Both choosers are
// the program's selection pop-up, which lives above these screens: it is
// reached through the services below.

#include <QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/skin/XeSkinFrame.h"

class QWidget;

namespace zem {

class TXeSkinListe;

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

// What the teacher chooser shows: its caption and cancel text, its three
// column titles (name, occupation, quota), the undesignated teacher's
// text, and each teacher's two figures.
struct TChoixProfesseurs {
  std::string Titre, Annuler;
  std::array<std::string, 3> Colonnes;
  std::string NonDesigne;
  std::function<std::array<std::string, 2>(std::uint32_t professeur)> Chiffres;
};

struct TServices {
  // Every teacher ticked or not, the first row the undesignated teacher
  // (a click there unticks everyone); the list in and out (numbers in name
  // order); false when cancelled.
  std::function<bool(std::vector<std::uint32_t>& professeurs, const TChoixProfesseurs& choix)>
      ChoisirProfesseurs;
  // Classes chosen among every class, several at once, with that caption
  // and close text; none chosen when cancelled.
  std::function<std::vector<std::uint32_t>(const std::string& titre, const std::string& fermer)>
      ChoisirClasses;
  // One subject chosen in the program's subject chooser shown beside that
  // rectangle (screen coordinates); false, the subject unchanged, when
  // cancelled or validated without one.
  std::function<bool(std::uint32_t& matiere, const QRect& pres)> ChoisirMatiere;
};
inline TServices Services;

// The alignment's subject chosen beside that rectangle; true when one was.
bool ChoisirMatiere(std::uint32_t& matiere, const QRect& pres);
// The teacher chooser: the list in and out; true when validated.
bool ChoisirProfesseurs(std::vector<std::uint32_t>& professeurs);
// Classes chosen among every class; true when validated with one at least.
bool ChoisirClasses(std::vector<std::uint32_t>& classes);
// Teachers given to the services; true when something was validated.
bool AffecterProfesseurs(const std::vector<std::uint32_t>& services);
// The short label of a list of teachers, or the undesignated teacher's name.
std::string TexteEquipe(const std::vector<std::uint32_t>& professeurs);

void Initialiser();

}  // namespace FicAffectationProfesseur
}  // namespace zem
