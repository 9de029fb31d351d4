#include "ui/menu/WinSourcesPublipostage.h"

#include "app/noyau/WinAffichage.h"
#include "model/UniteTable.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinProfesseur.h"
#include "publish/letters/WinInfosPublipostage.h"

namespace zem::WinSourcesPublipostage {
namespace {

// The records of a table, or only those the extraction holds, in Numero
// order; never the table's default record, nor the record standing for a
// teacher not designated yet: they are nobody to write to.
template <class U, class Rec>
std::vector<std::uint32_t> Numeros(U& unite, bool Rec::*extrait, bool extraitsSeuls,
                                   std::uint32_t personne = 0) {
  std::vector<std::uint32_t> numeros;
  const TVueTable<Rec> vue = unite.Vue();
  if (!vue.Handle()) return numeros;
  const std::uint32_t defaut = unite.NumeroParDefaut();
  auto c = vue.Curseur(0);
  for (bool encore = c.Premier(); encore && c.Valide(); encore = c.Suivant())
    if (c.Numero() != defaut && c.Numero() != personne && (!extraitsSeuls || (*c).*extrait))
      numeros.push_back(c.Numero());
  return numeros;
}

// The selected items of a kind as the list keeps them: a teacher's or a
// student's number; for the classes and groups lists the rows themselves,
// which Traduire turns into their resources.
std::vector<std::uint32_t> Selectionnes(std::uint8_t genreListe) {
  std::vector<std::uint32_t> elements;
  const TListeNumeros& s = WinAffichage::InfosListe(genreListe).Selection;
  for (std::uint32_t i = 1; i <= s.Nombre; ++i)
    if (s.Valeur(i) != 0) elements.push_back(s.Valeur(i));
  return elements;
}

}  // namespace

bool Remplir(std::uint8_t genreListe, int partie, std::vector<std::uint32_t>& elements) {
  elements.clear();
  if (partie < 0 || partie > 2) return false;
  const bool extraits = partie == 1;
  switch (genreListe) {
    case 2:
      elements = partie == 0 ? Selectionnes(2)
                             : Numeros(WinProfesseur::Unite(), &TProfesseur::EstExtrait, extraits,
                                       WinProfesseur::NumeroProfesseurNonDesigne());
      return true;
    case 3:
      elements = partie == 0 ? Selectionnes(3)
                             : Numeros(WinClasse::Unite(), &TClasse::EstExtraite, extraits);
      return true;
    case 4:
      elements =
          partie == 0 ? Selectionnes(4) : Numeros(WinEleve::Unite(), &TEleve::EstExtrait, extraits);
      return true;
    case 5:
      elements = partie == 0 ? Selectionnes(5)
                             : Numeros(WinGroupe::Unite(), &TGroupe::EstExtrait, extraits);
      return true;
    case 13: {
      // The councils list shows one session: its selected councils, those
      // of it the extraction holds, or all of it.
      const std::uint32_t session = WinAffSessionConseil::SessionCourante();
      elements = partie == 0 ? WinAffConseilDeClasse::ConseilsSelectionnes()
                 : extraits  ? WinConseilDeClasse::ListeConseilsExtraitsDeSession(session)
                             : WinConseilDeClasse::ListeConseilsDeSessionCourante();
      return true;
    }
    default:
      return false;
  }
}

bool Traduire(std::uint8_t genreListe, std::uint32_t element, std::uint8_t& genre,
              std::uint32_t& numero) {
  if (genreListe != 3 && genreListe != 5) return false;
  const TypeInfosListe& i = WinAffichage::InfosListe(genreListe);
  if (!i.ElementVersRessource) return false;
  std::uint32_t n = 0, g = 0;
  if (!i.ElementVersRessource(element, n, g) || n == 0 || g < 1 || g > 3) return false;
  genre = static_cast<std::uint8_t>(g);
  numero = n;
  return true;
}

void Initialiser() {
  FournisseurListes() = {&WinAffichage::GenreListeCourante, &Remplir, &Traduire};
}

void Finaliser() { FournisseurListes() = {}; }

}  // namespace zem::WinSourcesPublipostage
