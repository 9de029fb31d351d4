#pragma once
// The formations (MEF) of next year's planned classes as one table in
// memory: a row per formation, in the order of its code and label, with the
// head count of every planned class linked to it. The formations dialog
// ticks rows and types head counts in them, then writes them back; the
// distribution table and the planned classes list read the head counts.
//
// Nothing is written to the base before Appliquer. A formation that every
// edited class follows starts ticked; one that only some of them follow
// starts mixed and is left as it is unless the user ticks or unticks it, so
// that validating the dialog over several classes never removes a link the
// user did not touch.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zem {

enum class TCocheMef : std::uint8_t { Non, Oui, Mixte };

struct TLigneMefClassePrev {
  std::uint32_t NumeroMEF = 0;
  std::string Libelle;  // the code, a blank and the label
  TCocheMef Coche = TCocheMef::Non;
  // Planned class -> its head count in the formation (only the classes
  // linked, and those given a value since).
  std::map<std::uint32_t, std::int32_t> Effectifs;
  // The class's value; -1 when it has none.
  std::int32_t EffectifDe(std::uint32_t classe) const;
};

class TMefsClassesPrev {
 public:
  // Mode 1 keeps the formations that one of the classes follows; any other
  // mode keeps every formation.
  static constexpr std::int32_t ModeClassesDonnees = 1;

  TMefsClassesPrev(std::vector<std::uint32_t> classes, std::int32_t mode);

  const std::vector<std::uint32_t>& Classes() const { return classes_; }
  // The planned classes linked to at least one formation listed, in the
  // order of their names.
  const std::vector<std::uint32_t>& ClassesConcernees() const { return concernees_; }
  std::int32_t Mode() const { return mode_; }

  std::vector<TLigneMefClassePrev> Lignes;

  // The sum of the head counts of the classes concerned in the row; -1 when
  // no class has one.
  std::int32_t EffectifTotalMEF(const TLigneMefClassePrev& ligne) const;
  // The same over the classes given only.
  std::int32_t EffectifDesClasses(const TLigneMefClassePrev& ligne) const;
  // The formation's planned head count differs from the sum of the head
  // counts of the classes given in it (none counting as 0): the list shows
  // it in red.
  bool EffectifEnDesaccord(const TLigneMefClassePrev& ligne) const;
  // The row's tick changed by the user: a ticked row is unticked, any other
  // is ticked.
  static void Basculer(TLigneMefClassePrev& ligne);
  // The class's head count in the row (0 to 65535).
  static void DefinirEffectif(TLigneMefClassePrev& ligne, std::uint32_t classe,
                              std::int32_t effectif);

  // The ticks and head counts written to the links of the classes given: a
  // ticked row links every class with its value (0 when it has none; a new
  // link gives a class without level the formation's level), an unticked
  // row removes their links, a mixed row changes only the head counts of
  // the classes linked. True when the base changed.
  bool Appliquer();

 private:
  void Construire();

  std::vector<std::uint32_t> classes_;
  std::vector<std::uint32_t> concernees_;
  std::int32_t mode_;
};

}  // namespace zem
