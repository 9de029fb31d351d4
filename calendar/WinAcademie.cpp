#include "calendar/WinAcademie.h"

#include <cctype>

#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"

namespace zem::WinAcademie {

const std::array<TypeAcademie, NombreAcademies> Academies = {{
    {"Aix-Marseille", 2, {4, 5, 13, 84}},
    {"Amiens", 2, {2, 60, 80}},
    {"Besançon", 2, {25, 39, 70, 90}},
    {"Bordeaux", 3, {24, 33, 40, 47, 64}},
    {"Caen", 1, {14, 50, 61}},
    {"Clermont-Ferrand", 1, {3, 15, 43, 63}},
    {"Corse", 4, {20}},
    {"Créteil", 3, {77, 93, 94}},
    {"Dijon", 2, {21, 58, 71, 89}},
    {"Grenoble", 1, {7, 26, 38, 73, 74}},
    {"Guadeloupe", 5, {971}},
    {"Guyane", 7, {973}},
    {"Lille", 2, {59, 62}},
    {"Limoges", 2, {19, 23, 87}},
    {"Lyon", 1, {1, 42, 69}},
    {"Martinique", 6, {972}},
    {"Mayotte", 9, {976}},
    {"Montpellier", 1, {11, 30, 34, 48, 66}},
    {"Nancy-Metz", 1, {54, 55, 57, 88}},
    {"Nantes", 1, {44, 49, 53, 72, 85}},
    {"Nice", 2, {6, 83}},
    {"Nouvelle Calédonie", 10, {988}},
    {"Orléans-Tours", 2, {18, 28, 36, 37, 41}},
    {"Paris", 3, {75}},
    {"Poitiers", 2, {16, 17, 79, 86}},
    {"Polynésie française", 11, {987}},
    {"Reims", 2, {8, 10, 51, 52}},
    {"Rennes", 1, {22, 29, 35, 56}},
    {"Réunion", 8, {974, 978}},
    {"Rouen", 2, {27, 76}},
    {"St Pierre et Miquelon", 12, {975}},
    {"Strasbourg", 2, {67, 68}},
    {"Toulouse", 1, {9, 12, 31, 32, 46, 65, 81}},
    {"Versailles", 3, {78, 91, 92, 95}},
    {"Wallis et Futuna", 13, {986}},
}};

namespace {

// The number the first n characters of a code form; -1 when they are not
// all digits.
int Nombre(std::string_view code, std::size_t n) {
  if (code.size() < n) return -1;
  int v = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(code[i]))) return -1;
    v = v * 10 + (code[i] - '0');
  }
  return v;
}

// The number of the département part of a postal code as the table keeps
// it: two digits, or three from 96 on.
int NumeroDuCode(std::string_view code) {
  const int n = Nombre(code, 2);
  return n >= 96 ? Nombre(code, 3) : n;
}

}  // namespace

std::string TexteZone(int numero) {
  if (numero < 1 || numero > static_cast<int>(NombreAcademies)) return {};
  const TypeAcademie& a = Academies[static_cast<std::size_t>(numero - 1)];
  if (a.Zone >= 1 && a.Zone <= 3) return std::string(1, static_cast<char>('A' + a.Zone - 1));
  return a.Nom;
}

int AcademieDeNom(std::string_view nom) {
  // Both names in US-ASCII (accents dropped), then compared case ignored.
  const auto ascii = [](std::string_view texte) {
    return PagesDeCode::Convertir(texte, PagesDeCode::CP_ANSI, PagesDeCode::CP_US_ASCII);
  };
  const std::string cherche = ascii(nom);
  for (std::size_t i = 0; i < NombreAcademies; ++i)
    if (ComparerTexteLocale(ascii(Academies[i].Nom), cherche, true) == 0)
      return static_cast<int>(i + 1);
  return 0;
}

int DepartementDuCodePostal(std::string_view code) {
  const int n = NumeroDuCode(code);
  if (n > 0 && n < 96) return n;
  if (n >= 900 && ((n % 900 >= 71 && n % 900 <= 76) || (n % 900 >= 86 && n % 900 <= 88)))
    return n;
  return 0;
}

int AcademieDuCodePostal(std::string_view code) {
  const int a = NumeroDuCode(code);
  if (a <= 0) return 0;
  for (std::size_t i = 0; i < NombreAcademies; ++i)
    for (std::uint16_t d : Academies[i].Departements) {
      if (d == 0) break;
      if (d == a) return static_cast<int>(i + 1);
    }
  return 0;
}

}  // namespace zem::WinAcademie
