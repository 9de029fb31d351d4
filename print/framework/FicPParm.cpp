#include "print/framework/FicPParm.h"

#include <QComboBox>

#include <algorithm>
#include <cctype>

#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "ui/controls/ChaineQt.h"

namespace zem::FicPParm {

namespace {

// The leading whole number of a piece of text: blanks skipped, a sign
// allowed, reading stopped at the first other character; 0 when none.
std::int64_t ValeurEntiere(std::string_view t, bool& negatif) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  negatif = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negatif = t[i++] == '-';
  std::int64_t v = 0;
  // Beyond nine digits the value is no length any window takes: it stops
  // growing rather than overflowing.
  for (int n = 0; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i, ++n)
    if (n < 9) v = v * 10 + (t[i] - '0');
  return v;
}

}  // namespace

std::int32_t TexteEnDixiemes(std::string_view Texte) {
  std::size_t p = Texte.find(',');
  if (p == std::string_view::npos) p = Texte.find('.');
  bool negatif = false;
  const std::int64_t entiers = ValeurEntiere(Texte.substr(0, p), negatif);
  std::int64_t dixiemes = 0;
  if (p != std::string_view::npos && p + 1 < Texte.size() &&
      std::isdigit(static_cast<unsigned char>(Texte[p + 1])))
    dixiemes = Texte[p + 1] - '0';
  const std::int64_t v = entiers * 10 + dixiemes;
  return static_cast<std::int32_t>(negatif ? -v : v);
}

std::string BlancsEnZeros(std::string Texte) {
  std::replace(Texte.begin(), Texte.end(), ' ', '0');
  return Texte;
}

void RemplirHoraires(QComboBox& Liste, bool Debut) {
  const std::int32_t places = WinPreference::InfosBaseCourante().PlacesParJour;
  const WinOuverture::TDonneesBase& d =
      WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const std::vector<THorairePlace>& table = Debut ? d.Horaires1 : d.Horaires2;
  const std::size_t n = std::min(table.size(), static_cast<std::size_t>(std::max(places, 0)));
  for (std::size_t i = 0; i < n; ++i) Liste.addItem(VersQString(table[i].Heure.str()));
}

void ChoisirElement(QComboBox& Liste, const std::string& Texte, std::int16_t IndiceParDefaut) {
  const int i = Liste.findText(VersQString(Texte), Qt::MatchExactly | Qt::MatchCaseSensitive);
  Liste.setCurrentIndex(i >= 0 ? i : IndiceParDefaut);
}

}  // namespace zem::FicPParm
