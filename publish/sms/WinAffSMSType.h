#pragma once
// The rows of the SMS templates' list: one a template, and one heading per
// kind of recipient that has a template, in the order shown (the rows the
// filter keeps first, then by kind, the heading first, then by category and
// name), with the filter by kinds; and what the list does to the templates
// (a name entered creates or renames one, a click makes one the default of
// its kind, a deletion asks first). The templates' display and the SMS
// sending form share them.
//
// The rows live in a store of the object with its two indexes, as the sent
// SMS rows do.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ShortString.h"

namespace zem {

struct TAffSMSType {
  bool EstExtrait;
  std::uint8_t _GenreDestinataire;
  std::uint8_t _Categorie;      // 0 in a heading
  ShortString<20> Libelle;      // empty in a heading
  std::uint32_t NumeroArticle;  // the template's record number; 0 in a heading
  bool LigneCumul;              // NumeroArticle is 0: the heading of its kind
};

class TTableAffSMSType {
 public:
  static constexpr std::uint32_t IdxAffichage = 1, IdxParNumero = 2;
  // Kinds 0 to 7, bit k for kind k.
  static constexpr std::uint8_t TousLesGenres = 0b111;

  TTableAffSMSType();
  ~TTableAffSMSType();
  TTableAffSMSType(const TTableAffSMSType&) = delete;
  TTableAffSMSType& operator=(const TTableAffSMSType&) = delete;

  // Every row rebuilt from the templates, then the filter applied.
  void Remplir();
  void SetGenresAffiches(std::uint8_t genres);
  void AppliquerFiltre();
  // The rows the filter keeps; the templates among them; every template.
  int NombreLignesAffichees();
  int NombreSMSTypeAffiches();
  int NombreSMSType() const;
  // The row of that rank (from 1) in the order shown; null when none.
  const TAffSMSType* ArticleAuRang(int rang);
  // The row of that template; null for 0 or a number without row.
  const TAffSMSType* ArticleDuNumero(std::uint32_t numero);
  // The template deleted after the question; false when it has no row, the
  // user says no or the base refuses.
  bool SupprimerSMSType(std::uint32_t numero);
  // NumeroCourant: the first template shown that is the default of its
  // kind; 0 when none.
  void ChercherSMSTypeParDefaut();

  std::uint8_t GenresAffiches = TousLesGenres;
  std::uint32_t NumeroCourant = 0;
  // Set by the sending form of a council merge: a guardians' template that
  // names the student is not shown.
  bool SansEleve = false;

 private:
  void Inserer(const TAffSMSType& ligne);
  std::vector<std::uint32_t> NumerosDansLOrdre(std::uint32_t index) const;
  TAffSMSType* lignes_ = nullptr;
};

namespace WinAffSMSType {

// The heading of a kind: teachers, guardians, students; empty otherwise.
std::string LibelleGenreSMSType(std::uint8_t genre);
// The kinds of a set, in order.
std::vector<std::uint8_t> GenresDeLEnsemble(std::uint8_t genres);

// The kind of a new template: the only kind of the set, else the one the
// chooser picks among them (false: none chosen); the category is always 2.
using TChoixGenre = std::function<bool(const std::vector<std::uint8_t>& genres, std::uint8_t& genre)>;
bool ChoisirGenre(std::uint8_t& genre, std::uint8_t& categorie, std::uint8_t genres,
                  const TChoixGenre& choisir);

// A name entered in the list: on the creation row (numero 0) a new template
// of the kind chosen among the kinds shown, made the default when it is the
// first of its kind; on a template's row its new name. False, with the
// message, when the name is already used in its kind; false without a word
// when no kind was chosen.
bool ValiderLibelle(std::uint32_t numero, std::string_view libelle, std::uint8_t genres,
                    const TChoixGenre& choisir);
// A click in the default column: the template becomes the default of its
// kind and category, which no other keeps; false when it already was (or
// is none).
bool BasculerDefaut(std::uint32_t numero);

// Whether the template's text holds, whatever the case of its letters, the
// tag of the merge field of that name among the fields of the recipients of
// that kind (an SMS's fields, for the template's category). False when no
// such field exists or its tag is empty. It sits here rather than with the
// templates' table since the merge fields are above the tables.
bool SMSTypeContientRubrique(std::uint32_t numero, std::string_view nomRubrique,
                             std::uint8_t genre);

void Initialiser();

}  // namespace WinAffSMSType
}  // namespace zem
