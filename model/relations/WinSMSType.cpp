/*
 * Keeps the table of message templates, arranged by recipient kind, category and label. The
 * functions working on a kind and category go through DuGenre, which collects the record numbers
 * from the index before anything is done with them. The text functions read the current template,
 * and TexteGenreDestinataire also serves the messages themselves.
 */
#include "model/relations/WinSMSType.h"

#include <utility>
#include <vector>

#include "framework/MethodesChaine.h"

namespace zem::WinSMSType {

namespace {

using S = TSMSType;

// Quotes inside the text are not doubled; the callers here pass fixed words or a boolean's text.
std::string EntreApostrophes(std::string texte) {
  std::string r(1, '\'');
  r += texte;
  r += '\'';
  return r;
}

TDescriptionTable Description() {
  TDescripteur<S> t(NomTable, CodeTable, "SMSType", "SMSType", "le SMSType");
  t.Modificateur(ChampLibelle, &S::Libelle, TOptionsModificateur{.Mot = "LIBELLE"})
      .Modificateur(ChampTexte, &S::Texte, TOptionsModificateur{.Mot = "TEXTE"})
      .Modificateur(ChampEstDefaut, &S::EstDefaut, TOptionsModificateur{.Mot = "ESTDEFAUT"});
  t.MotsCommandes("SMSTYPES", WinTraitement::TGenreMot::Masculin, "SMSTYPE");
  // The fields follow on without alignment: Libelle takes 21 bytes from 6 to 27 and Texte 161
  // bytes from 27 to 188. EstDefaut and 3 zero bytes bring the record to 192.
  t.Disposition(TailleFichier)
      .Champ(&S::Ident, 0)
      .Champ(&S::GenreDestinataire, 4)
      .Champ(&S::Categorie, 5)
      .Champ(&S::Libelle, 6)
      .Champ(&S::Texte, 27)
      .Champ(&S::EstDefaut, 188)
      .Zeros(189, 3);
  // Unique over the three segments together, so the same label may be used again under another
  // kind or category. DuGenre uses the first two as a prefix, so their order matters.
  t.Index(IndexGenre, true)
      .Segment(&S::GenreDestinataire, Comparai::ComparaisonCaracteres)
      .Segment(&S::Categorie, Comparai::ComparaisonCaracteres)
      .Segment(&S::Libelle, Comparai::ComparaisonString);
  t.DecrireTexte(
       DecrireGenreDestinataire, "GenreDestinataire",
       [](const S& s) { return EntreApostrophes(TexteGenreDestinataire(s.GenreDestinataire)); })
      .DecrireTexte(DecrireCategorie, "Categorie",
                    [](const S&) { return EntreApostrophes("Divers"); })
      .Decrire(DecrireLibelle, "Libelle", &S::Libelle)
      .Decrire(DecrireTexte, "Texte", &S::Texte)
      .DecrireTexte(DecrireEstDefaut, "EstDefaut", [](const S& s) {
        return EntreApostrophes(TMethodesConversionChaine::BooleenEnChaine(s.EstDefaut));
      });
  t.D.ChampsLibelle = {DecrireLibelle};
  t.D.ChampsIdentification = {0, DecrireLibelle};
  // A merge of bases brings no SMS template over.
  t.D.ModesDeFusion = TModesFusion{};
  // The SMS made from it stay, without a template.
  t.Cascade("SMS.NumeroSMSType");
  return std::move(t).Description();
}

// Returns a list of numbers, not a live walk, so what the caller then does to the records cannot
// upset it. The table must be open; both callers check that first.
std::vector<std::uint32_t> DuGenre(std::uint8_t genre, std::uint8_t categorie) {
  return Unite().NumerosDeLaCle(
      IndexGenre,
      [&](S& s) {
        s.GenreDestinataire = genre;
        s.Categorie = categorie;
      },
      [&](const S& s) { return s.GenreDestinataire == genre && s.Categorie == categorie; });
}

// A text of the current template; empty when there is none.
template <class F>
std::string TexteCourant(F&& texte) {
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return std::string();
  return texte(*Unite().Tampon());
}

}  // namespace

TTableDe<TSMSType>& Unite() {
  static TTableDe<TSMSType> unite(Description());
  return unite;
}

// Texte and EstDefaut are not set here and have to be given afterwards through their modifiers.
bool CreerSMSType(std::uint8_t genre, std::uint8_t categorie, std::string_view libelle) {
  return Unite().Creer([&](void* a) {
    S& s = *static_cast<S*>(a);
    s.GenreDestinataire = genre;
    s.Categorie = categorie;
    s.Libelle = libelle;
  });
}

bool ParcourirSMSTypeDuGenre(std::uint8_t genre, std::uint8_t categorie,
                             const std::function<bool()>& action) {
  if (!Unite().Handle()) return false;
  const std::vector<std::uint32_t> numeros = DuGenre(genre, categorie);
  // The guard keeps the caller's current template while the loop moves from one to the next.
  TGardePosition garde(Unite());
  for (const std::uint32_t n : numeros)
    if (AllerAuSMSType(n) && action()) return true;
  return false;
}

std::uint32_t NombreSMSTypeDuGenre(std::uint8_t genre, std::uint8_t categorie) {
  return Unite().Handle() ? static_cast<std::uint32_t>(DuGenre(genre, categorie).size()) : 0;
}

bool RetirerEstDefautSMSTypeDuGenre(std::uint8_t genre, std::uint8_t categorie) {
  bool tous = true;
  ParcourirSMSTypeDuGenre(genre, categorie, [&] {
    // The modification stands on the left of && so that it runs even after a failure. With tous
    // first, one refused change would leave the later templates flagged as default. Templates not
    // flagged are not written to, and the result is true when there was nothing to change.
    if (Unite().Tampon()->EstDefaut) tous = ModifierEstDefautSMSTypeCourant(false) && tous;
    return false;
  });
  return tous;
}

std::string TexteGenreDestinataire(std::uint8_t genre) {
  switch (genre) {
    case GenreProfesseur:
      return "Professeur";
    case GenreResponsable:
      return "Responsable";
    case GenreEleve:
      return "Eleve";
    default:
      // An unknown kind gives an empty text, which the table description shows as two bare quotes.
      return std::string();
  }
}

std::string GenreDestinataireSMSTypeCourantEnTexte() {
  return TexteCourant([](const S& s) { return TexteGenreDestinataire(s.GenreDestinataire); });
}

// Unlike the other texts, this one does not depend on a current template and is never empty.
std::string CategorieSMSTypeCourantEnTexte() { return "Divers"; }

std::string EstDefautSMSTypeCourantEnTexte() {
  return TexteCourant(
      [](const S& s) { return TMethodesConversionChaine::BooleenEnChaine(s.EstDefaut); });
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinSMSType
