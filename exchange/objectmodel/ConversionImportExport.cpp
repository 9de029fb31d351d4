/*
 * Turns the texts of exchange files into typed values and back, and primary keys into article
 * numbers and back. The readers share the blank-trimming helper and answer a neutral value instead
 * of an error. The two key conversions go through the engine's table of the requested kind, borrow
 * an article that they release themselves, and report failures through a status whose texts
 * Initialiser registers.
 */
#include "exchange/objectmodel/ConversionImportExport.h"

#include <charconv>
#include <cmath>

#include "exchange/objectmodel/Article.h"
#include "exchange/objectmodel/Table.h"
#include "framework/AssociationCleBase.h"
#include "framework/Format.h"
#include "framework/Traduction.h"

namespace zem {

namespace {

// The calls below must pass their arguments in the order of these formats: a number as a 64-bit
// integer for %d, a name or key for %s.
const Traduction::TTexte TextesConversionImportExport[] = {
    {"ConversionImportExportArticleInexistant",
     "L'article de type %s et de clé primaire %s n'existe pas !"},
    {"ConversionImportExportNumeroInvalide", "Le numero %d d'article de type %s est invalide"},
    {"ConversionImportExportTableIntrouvable", "La Table de type %s n'est pas trouvée"},
    {"ConversionImportExportNumeroInexistant", "L'article numero %d de type %s n'existe pas"},
};

PErreurStatut StatutConversion(const std::string& message, std::uint8_t drapeaux) {
  return std::make_unique<TErreurStatut>(message, drapeaux);
}

// Control characters count as blanks. The cast to unsigned char keeps accented bytes, negative
// where char is signed, from being stripped. The result is a view into the caller's text and must
// not outlive it.
std::string_view SansBlancs(std::string_view t) {
  while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
  return t;
}

// A run of 1 to max digits.
bool LireChiffres(std::string_view partie, std::size_t max, int& valeur) {
  // The length limit also keeps the sum from overflowing: four digits reach 9999 at most.
  if (partie.empty() || partie.size() > max) return false;
  valeur = 0;
  for (char c : partie) {
    if (c < '0' || c > '9') return false;
    valeur = valeur * 10 + (c - '0');
  }
  return true;
}

// Only the first text is lowered, and only its ASCII letters, so the second must be given in lower
// case.
bool EgalSansCasse(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

// With '/' and the year last, "31/12/2024" splits into "31", "12" and "2024". A third separator
// stays in the last part, where LireChiffres refuses it. A short year is taken as written: "24" is
// year 24, with no century added.
TDateTime ConversionImportExport::LireDate(std::string_view texte, char separateur,
                                           bool anneeEnPremier) {
  texte = SansBlancs(texte);
  const std::size_t p1 = texte.find(separateur);
  if (p1 == std::string_view::npos) return 0;
  const std::size_t p2 = texte.find(separateur, p1 + 1);
  if (p2 == std::string_view::npos) return 0;
  const std::string_view premier = texte.substr(0, p1), dernier = texte.substr(p2 + 1);
  int annee = 0, mois = 0, jour = 0;
  if (!LireChiffres(anneeEnPremier ? premier : dernier, 4, annee) ||
      !LireChiffres(texte.substr(p1 + 1, p2 - p1 - 1), 2, mois) ||
      !LireChiffres(anneeEnPremier ? dernier : premier, 2, jour))
    return 0;
  TDateTime date = 0;
  // The digits alone do not make a date: month 13 passes LireChiffres and is refused here.
  return TryEncodeDate(annee, mois, jour, date) ? date : 0;
}

TDateTime TConversionImportExport::TexteVersDate(std::string_view texte) {
  return ConversionImportExport::LireDate(texte, '-', true);
}

std::int32_t TConversionImportExport::TexteVersEntier(std::string_view texte) {
  int valeur = 0;
  // Since negative integers are refused too, -1 can only mean failure: "-5" and "abc" both give
  // it.
  return TryStrToInt(SansBlancs(texte), valeur) && valeur >= 0 ? valeur : -1;
}

double TConversionImportExport::TexteVersReel(std::string_view texte) {
  texte = SansBlancs(texte);
  // std::from_chars accepts a leading minus but no plus.
  if (!texte.empty() && texte.front() == '+') texte.remove_prefix(1);
  double valeur = 0;
  const auto [fin, code] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  // The whole text must be consumed, so "12abc" and "1,5" give 0 rather than 12 and 1.
  // std::from_chars also reads "inf" and "nan", which the finite test turns into 0.
  if (texte.empty() || code != std::errc() || fin != texte.data() + texte.size() ||
      !std::isfinite(valeur))
    return 0;
  return valeur;
}

bool TConversionImportExport::TexteVersBooleen(std::string_view texte) {
  texte = SansBlancs(texte);
  if (EgalSansCasse(texte, "true")) return true;
  if (EgalSansCasse(texte, "false") || texte.empty()) return false;
  // A text that is no number reads as 0 and so as false: "2" is true, "0.0" and "oui" are false.
  const double valeur = TexteVersReel(texte);
  return valeur != 0;
}

std::string TConversionImportExport::DateVersTexte(TDateTime date) {
  // The day alone: a time of day adds nothing to the text.
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(date, annee, mois, jour);
  return Format("%.4d-%.2d-%.2d", annee, mois, jour);
}

std::string TConversionImportExport::EntierVersTexte(std::uint32_t valeur, std::uint32_t minimum,
                                                     std::uint32_t maximum) {
  // SansBorne is the largest 32-bit value, so without its test an absent minimum would raise every
  // smaller value to it. With bounds 5 and 10, 3 gives "5" and 12 gives "10".
  if (minimum != SansBorne && valeur < minimum)
    valeur = minimum;
  else if (maximum != SansBorne && valeur > maximum)
    valeur = maximum;
  return std::to_string(valeur);
}

std::string TConversionImportExport::ReelVersTexte(double valeur) {
  // The empty text reads back as 0 through TexteVersReel.
  if (valeur == 0) return {};
  std::string texte = FloatToStr(valeur);
  // TexteVersReel reads only the point, so a decimal comma from FloatToStr must not remain.
  for (char& c : texte)
    if (c == ',') c = '.';
  return texte;
}

std::string TConversionImportExport::BooleenVersTexte(bool valeur) {
  return valeur ? "true" : "false";
}

std::string TConversionImportExport::MinutesVersTexte(std::uint32_t minutes) {
  // Hours do not wrap at a day: 1500 minutes give "2500".
  return Format("%.2d%.2d", static_cast<std::int64_t>(minutes / 60),
                static_cast<std::int64_t>(minutes % 60));
}

std::string IMoteurImportExport::NomGenreParDefaut(std::uint8_t genre) {
  std::string nom;
  TAssociationCleBase::NomTypeArticle(genre, nom);
  return nom;
}

std::string IMoteurImportExport::NomGenre(std::uint8_t genre) const { return NomGenreParDefaut(genre); }

// Searches with a transitory article: the engine stores the key in it and chooses the index, then
// Positionner answers 0 when a row has that key. The status is assigned only when the key is
// missing and creation was not asked; on the other paths it keeps what the caller passed, so the
// returned number must be tested as well.
std::uint32_t TConversionImportExport::CleVersNumeroArticle(const std::string& cle,
                                                            std::uint8_t genre, bool creer,
                                                            bool erreur,
                                                            const IMoteurImportExport* moteur,
                                                            PErreurStatut& statut) {
  std::uint32_t reponse = AucuneLigne;
  if (cle.empty() || !moteur) return reponse;
  TTable* table = moteur->TableDeGenre(genre);
  if (!table || !table->ClasseArticle) return reponse;
  TArticle* article = table->ClasseArticle->ArticleTransitoire(nullptr, AucuneLigne);
  if (!article) return reponse;
  int index = 0;
  moteur->PreparerRechercheParCode(*article, cle, index);
  if (article->Positionner(table, index) == 0) {
    reponse = article->Numero();
  } else if (creer) {
    // Positioned on the next key, the article holds that row's values: the
    // new article holds its key alone.
    article->Detacher();
    article->Reinitialiser();
    // The key is set again because the article no longer holds the one prepared for the search.
    moteur->PreparerRechercheParCode(*article, cle, index);
    reponse = table->Inserer(*article);
  } else {
    statut = StatutConversion(
        Traduction::TraduireFormat("ConversionImportExportArticleInexistant",
                                   std::string(table->ClasseArticle->Nom), cle),
        static_cast<std::uint8_t>(
            (erreur ? TErreurStatut::StatutErreur : TErreurStatut::StatutAvertissement) |
            TErreurStatut::StatutPourUtilisateur));
  }
  // Found, inserted or missing, the article is released here once, after its last use.
  article->Liberer();
  return reponse;
}

void TConversionImportExport::NumeroArticleVersCle(std::uint32_t numero, std::uint8_t genre,
                                                   std::string& cle, PErreurStatut& statut,
                                                   const IMoteurImportExport* moteur) {
  // Cleared first, so that a number or table failure leaves no former key with the caller.
  cle.clear();
  // The name is resolved before the checks because each message below needs it, even without an
  // engine.
  const std::string nom = moteur ? moteur->NomGenre(genre) : IMoteurImportExport::NomGenreParDefaut(genre);
  const auto numeroTexte = static_cast<std::int64_t>(numero);
  // Article numbers start at 1, so 0 designates nothing, like AucuneLigne. This case is a warning,
  // while the two below are errors.
  if (numero == 0 || numero == AucuneLigne) {
    statut = StatutConversion(
        Traduction::TraduireFormat("ConversionImportExportNumeroInvalide", numeroTexte, nom),
        TErreurStatut::StatutAvertissement | TErreurStatut::StatutARapporter);
    return;
  }
  TTable* table = moteur ? moteur->TableDeGenre(genre) : nullptr;
  // A missing engine ends here too, so moteur can be used without a test further down.
  if (!table) {
    statut = StatutConversion(
        Traduction::TraduireFormat("ConversionImportExportTableIntrouvable", nom),
        TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter);
    return;
  }
  // The article obtained from the table must be released once its key is read.
  if (TArticle* article = table->Article(numero)) {
    moteur->GetCode(*article, cle);
    article->Liberer();
    return;
  }
  statut = StatutConversion(
      Traduction::TraduireFormat("ConversionImportExportNumeroInexistant", numeroTexte, nom),
      TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter);
}

namespace ConversionImportExport {

void Initialiser() { Traduction::AjouterTextes(TextesConversionImportExport); }

}  // namespace ConversionImportExport

}  // namespace zem
