#pragma once

// Web addresses and the host that this engine navigates to for each (empty: it refuses the text or
// cannot navigate there), drawn from the public URL-parsing test data of the web platform (its http
// and https cases and its host-to-ASCII cases). Where the engine differs from that data (it maps
// internationalised names the transitional way, reads more IPv6 forms), the data's host is noted.

// Where the rule reads a text otherwise than the engine, it is on the safe side: it reads no host
// (an entry written so allows nothing), or a host that the engine never navigates to.
enum class Reading
{
    Same,
    RuleBlocks,
    EngineRefuses
};

struct WebHostCase
{
    const char16_t *address;
    const char16_t *host;
    Reading reading = Reading::Same;
};

inline constexpr WebHostCase webHostCases[] = {
    { u"http://example\u0009.\u000Aorg", u"example.org" },
    { u"http://user:pass@foo:21/bar;par\?b#c", u"foo" },
    { u"https://test:@test", u"test" },
    { u"https://:@test", u"test" },
    { u"http://f:21/ b \? d # e ", u"f" },
    { u"http://f:/c", u"f" },
    { u"http://f:0/c", u"f" },
    { u"http://f:00000000000000/c", u"f" },
    { u"http://f:00000000000000000000080/c", u"f" },
    { u"http://f:b/c", u"" },
    { u"http://f: /c", u"" },
    { u"http://f:\u000A/c", u"f" },
    { u"http://f:fifty-two/c", u"" },
    { u"http://f:999999/c", u"" },
    { u"http://f: 21 / b \? d # e ", u"" },
    { u"http://a:b@c:29/d", u"c" },
    { u"http://\u00E9@\u00E9", u"xn--9ca" },
    { u"http://\u00E9@example.com", u"example.com" },
    { u"http://&a:foo(b]c@d:2/", u"d" },
    { u"http://::@c@d:2", u"d" },
    { u"http://foo.com:b@d/", u"d" },
    { u"http://foo.com/\\@", u"foo.com" },
    { u"http:\\\\foo.com\\", u"foo.com" },
    { u"http:\\\\a\\b:c\\d@foo.com\\", u"a" },
    { u"http://a:b@c\\", u"c" },
    { u"http://foo/path;a\?\?e#f#g", u"foo" },
    { u"http://foo/abcd\?efgh\?ijkl", u"foo" },
    { u"http://foo/abcd#foo\?bar", u"foo" },
    { u"http://[1::2]:3:4", u"" },
    { u"http://2001::1", u"" },
    { u"http://2001::1]", u"" },
    { u"http://2001::1]:80", u"" },
    { u"http://[2001::1]", u"[2001::1]" },
    { u"http://[::127.0.0.1]", u"[::7f00:1]" },
    { u"http://[::127.0.0.1.]", u"[::7f00:1]", Reading::RuleBlocks }, // data: ""
    { u"http://[0:0:0:0:0:0:13.1.68.3]", u"[::d01:4403]" },
    { u"http://[2001::1]:80", u"[2001::1]" },
    { u"http://example.com/././foo", u"example.com" },
    { u"http://example.com/./.foo", u"example.com" },
    { u"http://example.com/foo/.", u"example.com" },
    { u"http://example.com/foo/./", u"example.com" },
    { u"http://example.com/foo/bar/..", u"example.com" },
    { u"http://example.com/foo/bar/../", u"example.com" },
    { u"http://example.com/foo/..bar", u"example.com" },
    { u"http://example.com/foo/bar/../ton", u"example.com" },
    { u"http://example.com/foo/bar/../ton/../../a", u"example.com" },
    { u"http://example.com/foo/../../..", u"example.com" },
    { u"http://example.com/foo/../../../ton", u"example.com" },
    { u"http://example.com/foo/%2e", u"example.com" },
    { u"http://example.com/foo/%2e%2", u"example.com" },
    { u"http://example.com/foo/%2e./%2e%2e/.%2e/%2e.bar", u"example.com" },
    { u"http://example.com////../..", u"example.com" },
    { u"http://example.com/foo/bar//../..", u"example.com" },
    { u"http://example.com/foo/bar//..", u"example.com" },
    { u"http://example.com/foo", u"example.com" },
    { u"http://example.com/%20foo", u"example.com" },
    { u"http://example.com/foo%", u"example.com" },
    { u"http://example.com/foo%2", u"example.com" },
    { u"http://example.com/foo%2zbar", u"example.com" },
    { u"http://example.com/foo%2\u00C2\u00A9zbar", u"example.com" },
    { u"http://example.com/foo%41%7a", u"example.com" },
    { u"http://example.com/foo\u0009\u0091%91", u"example.com" },
    { u"http://example.com/foo%00%51", u"", Reading::EngineRefuses }, // data: "example.com"
    { u"http://example.com/(%28:%3A%29)", u"example.com" },
    { u"http://example.com/%3A%3a%3C%3c", u"example.com" },
    { u"http://example.com/foo\u0009bar", u"example.com" },
    { u"http://example.com\\\\foo\\\\bar", u"example.com" },
    { u"http://example.com/%7Ffp3%3Eju%3Dduvgw%3Dd", u"example.com" },
    { u"http://example.com/@asdf%40", u"example.com" },
    { u"http://example.com/\u4F60\u597D\u4F60\u597D", u"example.com" },
    { u"http://example.com/\u2025/foo", u"example.com" },
    { u"http://example.com/\uFEFF/foo", u"example.com" },
    { u"http://example.com/\u202E/foo/\u202D/bar", u"example.com" },
    { u"http://www.google.com/foo\?bar=baz#", u"www.google.com" },
    { u"http://www.google.com/foo\?bar=baz# \u00BB", u"www.google.com" },
    { u"http://www.google.com", u"www.google.com" },
    { u"http://192.0x00A80001", u"192.168.0.1" },
    { u"http://www/foo%2Ehtml", u"www" },
    { u"http://www/foo/%2E/html", u"www" },
    { u"http://user:pass@/", u"" },
    { u"http://%25DOMAIN:foobar@foodomain.com/", u"foodomain.com" },
    { u"http:\\\\www.google.com\\foo", u"www.google.com" },
    { u"http://foo:80/", u"foo" },
    { u"http://foo:81/", u"foo" },
    { u"http://foo:-80/", u"" },
    { u"https://foo:443/", u"foo" },
    { u"https://foo:80/", u"foo" },
    { u"http:/example.com/", u"example.com" },
    { u"https:/example.com/", u"example.com" },
    { u"http:example.com/", u"example.com" },
    { u"https:example.com/", u"example.com" },
    { u"https://example.com/aaa/bbb/%2e%2e\?query", u"example.com" },
    { u"http:@www.example.com", u"www.example.com" },
    { u"http:/@www.example.com", u"www.example.com" },
    { u"http://@www.example.com", u"www.example.com" },
    { u"http:a:b@www.example.com", u"www.example.com" },
    { u"http:/a:b@www.example.com", u"www.example.com" },
    { u"http://a:b@www.example.com", u"www.example.com" },
    { u"http://@pple.com", u"pple.com" },
    { u"http::b@www.example.com", u"www.example.com" },
    { u"http:/:b@www.example.com", u"www.example.com" },
    { u"http://:b@www.example.com", u"www.example.com" },
    { u"http:/:@/www.example.com", u"" },
    { u"http://user@/www.example.com", u"" },
    { u"http:@/www.example.com", u"" },
    { u"http:/@/www.example.com", u"" },
    { u"http://@/www.example.com", u"" },
    { u"https:@/www.example.com", u"" },
    { u"http:a:b@/www.example.com", u"" },
    { u"http:/a:b@/www.example.com", u"" },
    { u"http://a:b@/www.example.com", u"" },
    { u"http::@/www.example.com", u"" },
    { u"http:a:@www.example.com", u"www.example.com" },
    { u"http:/a:@www.example.com", u"www.example.com" },
    { u"http://a:@www.example.com", u"www.example.com" },
    { u"http://www.@pple.com", u"pple.com" },
    { u"http:@:www.example.com", u"" },
    { u"http:/@:www.example.com", u"" },
    { u"http://@:www.example.com", u"" },
    { u"http://:@www.example.com", u"www.example.com" },
    { u"http://www.example2.com", u"www.example2.com" },
    { u"http://ExAmPlE.CoM", u"example.com" },
    { u"http://example example.com", u"" },
    { u"http://Goo%20 goo%7C|.com", u"" },
    { u"http://[]", u"" },
    { u"http://[:]", u"" },
    { u"http://GOO\u00A0\u3000goo.com", u"" },
    { u"http://GOO\u200B\u2060\uFEFFgoo.com", u"googoo.com" },
    { u"\u0000\u001B\u0004\u0012 http://example.com/\u001F \u000D ", u"" }, // data: "example.com"
    { u"http://www.foo\u3002bar.com", u"www.foo.bar.com" },
    { u"http://\uFDD0zyx.com", u"" },
    { u"http://%ef%b7%90zyx.com", u"" },
    { u"https://\uFFFD", u"" },
    { u"https://%EF%BF%BD", u"" },
    { u"https://x/\uFFFD\?\uFFFD#\uFFFD", u"x" },
    { u"http://a.b.c.xn--pokxncvks", u"a.b.c.xn--pokxncvks" },
    { u"http://10.0.0.xn--pokxncvks", u"10.0.0.xn--pokxncvks" },
    { u"http://a.b.c.XN--pokxncvks", u"a.b.c.xn--pokxncvks" },
    { u"http://a.b.c.Xn--pokxncvks", u"a.b.c.xn--pokxncvks" },
    { u"http://10.0.0.XN--pokxncvks", u"10.0.0.xn--pokxncvks" },
    { u"http://10.0.0.xN--pokxncvks", u"10.0.0.xn--pokxncvks" },
    { u"http://\uFF27\uFF4F.com", u"go.com" },
    { u"http://\uFF05\uFF14\uFF11.com", u"a.com", Reading::RuleBlocks }, // data: ""
    { u"http://%ef%bc%85%ef%bc%94%ef%bc%91.com", u"a.com", Reading::RuleBlocks }, // data: ""
    { u"http://\uFF05\uFF10\uFF10.com", u"" },
    { u"http://%ef%bc%85%ef%bc%90%ef%bc%90.com", u"" },
    { u"http://\u4F60\u597D\u4F60\u597D", u"xn--6qqa088eba" },
    { u"https://fa\u00DF.ExAmPlE/", u"fass.example" }, // data: "xn--fa-hia.example"
    { u"http://%zz%66%a.com", u"" },
    { u"http://%25", u"" },
    { u"http://hello%00", u"" },
    { u"http://%30%78%63%30%2e%30%32%35%30.01", u"192.168.0.1" },
    { u"http://%30%78%63%30%2e%30%32%35%30.01%2e", u"192.168.0.1" },
    { u"http://192.168.0.257", u"" },
    { u"http://%3g%78%63%30%2e%30%32%35%30%2E.01", u"" },
    { u"http://192.168.0.1 hello", u"" },
    { u"https://x x:12", u"" },
    { u"http://\uFF10\uFF38\uFF43\uFF10\uFF0E\uFF10\uFF12\uFF15\uFF10\uFF0E\uFF10\uFF11", u"192.168.0.1" },
    { u"http://./", u"" }, // data: "."
    { u"http://../", u"" }, // data: ".."
    { u"http://[www.google.com]/", u"" },
    { u"http://[google.com]", u"" },
    { u"http://[::1.2.3.4x]", u"" },
    { u"http://[::1.2.3.]", u"[::102:3]", Reading::RuleBlocks }, // data: ""
    { u"http://[::1.2.]", u"[::100:2]", Reading::RuleBlocks }, // data: ""
    { u"http://[::.1.2]", u"" },
    { u"http://[::1.]", u"[::1]", Reading::RuleBlocks }, // data: ""
    { u"http://[::.1]", u"" },
    { u"http://[::%31]", u"[::1]", Reading::RuleBlocks }, // data: ""
    { u"http://%5B::1]", u"[::1]", Reading::RuleBlocks }, // data: ""
    { u"http://foo:\U0001F4A9@example.com/bar", u"example.com" },
    { u"http://\U0001F600x@host/", u"host" },
    { u"http://a:\U0001F600x@host/", u"host" },
    { u"http://\U0001F600@host/", u"host" },
    { u"https://localhost\?q=\U0001F525", u"localhost" },
    { u"https://localhost#\U0001F525", u"localhost" },
    { u"https://@test@test@example:800/", u"example" },
    { u"https://@@@example", u"example" },
    { u"http://`{}:`{}@h/`{}\?`{}", u"h" },
    { u"http://host/\?'", u"host" },
    { u"http://a\u0000b/", u"a" }, // data: ""
    { u"http://a\u0001b/", u"" },
    { u"http://a\u0002b/", u"" },
    { u"http://a\u0003b/", u"" },
    { u"http://a\u0004b/", u"" },
    { u"http://a\u0005b/", u"" },
    { u"http://a\u0006b/", u"" },
    { u"http://a\u0007b/", u"" },
    { u"http://a\u0008b/", u"" },
    { u"http://a\u000Bb/", u"" },
    { u"http://a\u000Cb/", u"" },
    { u"http://a\u000Eb/", u"" },
    { u"http://a\u000Fb/", u"" },
    { u"http://a\u0010b/", u"" },
    { u"http://a\u0011b/", u"" },
    { u"http://a\u0012b/", u"" },
    { u"http://a\u0013b/", u"" },
    { u"http://a\u0014b/", u"" },
    { u"http://a\u0015b/", u"" },
    { u"http://a\u0016b/", u"" },
    { u"http://a\u0017b/", u"" },
    { u"http://a\u0018b/", u"" },
    { u"http://a\u0019b/", u"" },
    { u"http://a\u001Ab/", u"" },
    { u"http://a\u001Bb/", u"" },
    { u"http://a\u001Cb/", u"" },
    { u"http://a\u001Db/", u"" },
    { u"http://a\u001Eb/", u"" },
    { u"http://a\u001Fb/", u"" },
    { u"http://a b/", u"" },
    { u"http://a%b/", u"" },
    { u"http://a<b", u"" },
    { u"http://a>b", u"" },
    { u"http://a[b/", u"" },
    { u"http://a]b/", u"" },
    { u"http://a^b", u"" },
    { u"http://a|b/", u"" },
    { u"http://a\u007Fb/", u"" },
    { u"http://ho\u0009st/", u"host" },
    { u"http://ho\u000Ast/", u"host" },
    { u"http://ho\u000Dst/", u"host" },
    { u"http://ho%00st/", u"" },
    { u"http://ho%01st/", u"" },
    { u"http://ho%02st/", u"" },
    { u"http://ho%03st/", u"" },
    { u"http://ho%04st/", u"" },
    { u"http://ho%05st/", u"" },
    { u"http://ho%06st/", u"" },
    { u"http://ho%07st/", u"" },
    { u"http://ho%08st/", u"" },
    { u"http://ho%09st/", u"" },
    { u"http://ho%0Ast/", u"" },
    { u"http://ho%0Bst/", u"" },
    { u"http://ho%0Cst/", u"" },
    { u"http://ho%0Dst/", u"" },
    { u"http://ho%0Est/", u"" },
    { u"http://ho%0Fst/", u"" },
    { u"http://ho%10st/", u"" },
    { u"http://ho%11st/", u"" },
    { u"http://ho%12st/", u"" },
    { u"http://ho%13st/", u"" },
    { u"http://ho%14st/", u"" },
    { u"http://ho%15st/", u"" },
    { u"http://ho%16st/", u"" },
    { u"http://ho%17st/", u"" },
    { u"http://ho%18st/", u"" },
    { u"http://ho%19st/", u"" },
    { u"http://ho%1Ast/", u"" },
    { u"http://ho%1Bst/", u"" },
    { u"http://ho%1Cst/", u"" },
    { u"http://ho%1Dst/", u"" },
    { u"http://ho%1Est/", u"" },
    { u"http://ho%1Fst/", u"" },
    { u"http://ho%20st/", u"" },
    { u"http://ho%23st/", u"" },
    { u"http://ho%25st/", u"" },
    { u"http://ho%2Fst/", u"" },
    { u"http://ho%3Ast/", u"" },
    { u"http://ho%3Cst/", u"" },
    { u"http://ho%3Est/", u"" },
    { u"http://ho%3Fst/", u"" },
    { u"http://ho%40st/", u"" },
    { u"http://ho%5Bst/", u"" },
    { u"http://ho%5Cst/", u"" },
    { u"http://ho%5Dst/", u"" },
    { u"http://ho%7Cst/", u"" },
    { u"http://ho%7Fst/", u"" },
    { u"http://!\"$&'()*+,-.;=_`{}~/", u"" }, // data: "!\"$&'()*+,-.;=_`{}~"
    { u"https://example.com%80/", u"" },
    { u"https://example.com%A0/", u"" },
    { u"https://%e2%98%83", u"xn--n3h" },
    { u"http://127.0.0.1:10100/relative_import.html", u"127.0.0.1" },
    { u"http://facebook.com/\?foo=%7B%22abc%22", u"facebook.com" },
    { u"https://localhost:3000/jqueryui@1.2.3", u"localhost" },
    { u"h\u0009t\u000At\u000Dp://h\u0009o\u000As\u000Dt:9\u00090\u000A0\u000D0/"
      u"p\u0009a\u000At\u000Dh\?q\u0009u\u000Ae\u000Dry#f\u0009r\u000Aa\u000Dg",
        u"host" },
    { u"http://foo.bar/baz\?qux#foo\u0008bar", u"foo.bar" },
    { u"http://foo.bar/baz\?qux#foo\"bar", u"foo.bar" },
    { u"http://foo.bar/baz\?qux#foo<bar", u"foo.bar" },
    { u"http://foo.bar/baz\?qux#foo>bar", u"foo.bar" },
    { u"http://foo.bar/baz\?qux#foo`bar", u"foo.bar" },
    { u"http://1.2.3.4/", u"1.2.3.4" },
    { u"http://1.2.3.4./", u"1.2.3.4" },
    { u"http://192.168.257", u"192.168.1.1" },
    { u"http://192.168.257.", u"192.168.1.1" },
    { u"http://192.168.257.com", u"192.168.257.com" },
    { u"http://256", u"0.0.1.0" },
    { u"http://256.com", u"256.com" },
    { u"http://999999999", u"59.154.201.255" },
    { u"http://999999999.", u"59.154.201.255" },
    { u"http://999999999.com", u"999999999.com" },
    { u"http://10000000000", u"" },
    { u"http://10000000000.com", u"10000000000.com" },
    { u"http://4294967295", u"255.255.255.255" },
    { u"http://4294967296", u"" },
    { u"http://18446744073709551616", u"" },
    { u"http://18446744075840258049", u"" },
    { u"http://0xffffffff", u"255.255.255.255" },
    { u"http://0xffffffff1", u"" },
    { u"http://256.256.256.256", u"" },
    { u"https://0x.0x.0", u"0.0.0.0" },
    { u"https://0x.0x.0x.0x", u"0.0.0.0" },
    { u"https://00.00.00.00", u"0.0.0.0" },
    { u"https://0000000000000000000000000000000000000000177.0.0.1", u"127.0.0.1" },
    { u"https://0x100000000/test", u"" },
    { u"https://256.0.0.1/test", u"" },
    { u"https://%43%7C/", u"" },
    { u"http://[1:0::]", u"[1::]" },
    { u"http://[0:1:2:3:4:5:6:7:8]", u"" },
    { u"https://[0::0::0]", u"" },
    { u"https://[0:.0]", u"" },
    { u"https://[0:0:]", u"" },
    { u"https://[0:1:2:3:4:5:6:7.0.0.0.1]", u"" },
    { u"https://[0:1.00.0.0.0]", u"" },
    { u"https://[0:1.290.0.0.0]", u"" },
    { u"https://[0:1.23.23]", u"" },
    { u"http://\?", u"" },
    { u"http://#", u"" },
    { u"http://f:4294967377/c", u"" },
    { u"http://f:18446744073709551697/c", u"" },
    { u"http://f:340282366920938463463374607431768211537/c", u"" },
    { u"http://0x7f.0.0.0x7g", u"0x7f.0.0.0x7g" },
    { u"http://0X7F.0.0.0X7G", u"0x7f.0.0.0x7g" },
    { u"http://[::127.0.0.0.1]", u"" },
    { u"http://[0:1:0:1:0:1:0:1]", u"[0:1:0:1:0:1:0:1]" },
    { u"http://[1:0:1:0:1:0:1:0]", u"[1:0:1:0:1:0:1:0]" },
    { u"http://example.org/test\?\"", u"example.org" },
    { u"http://example.org/test\?#", u"example.org" },
    { u"http://example.org/test\?<", u"example.org" },
    { u"http://example.org/test\?>", u"example.org" },
    { u"http://example.org/test\?\u2323", u"example.org" },
    { u"http://example.org/test\?%23%23", u"example.org" },
    { u"http://example.org/test\?%GH", u"example.org" },
    { u"http://example.org/test\?a#%EF", u"example.org" },
    { u"http://example.org/test\?a#%GH", u"example.org" },
    { u"http://example.org/test\?a#b\u0000c", u"example.org" },
    { u"https://www.example.com/path{\u007Fpath.html\?query'\u007F=query#fragment<\u007Ffragment",
        u"www.example.com" },
    { u"https://user:pass[\u007F@foo/bar", u"foo" },
    { u"http://1.2.3.4.5", u"" },
    { u"http://1.2.3.4.5.", u"" },
    { u"http://0..0x300/", u"" },
    { u"http://0..0x300./", u"" },
    { u"http://256.256.256.256.256", u"" },
    { u"http://256.256.256.256.256.", u"" },
    { u"http://1.2.3.08", u"" },
    { u"http://1.2.3.08.", u"" },
    { u"http://1.2.3.09", u"" },
    { u"http://09.2.3.4", u"" },
    { u"http://09.2.3.4.", u"" },
    { u"http://01.2.3.4.5", u"" },
    { u"http://01.2.3.4.5.", u"" },
    { u"http://0x100.2.3.4", u"" },
    { u"http://0x100.2.3.4.", u"" },
    { u"http://0x1.2.3.4.5", u"" },
    { u"http://0x1.2.3.4.5.", u"" },
    { u"http://foo.1.2.3.4", u"" },
    { u"http://foo.1.2.3.4.", u"" },
    { u"http://foo.2.3.4", u"" },
    { u"http://foo.2.3.4.", u"" },
    { u"http://foo.09", u"" },
    { u"http://foo.09.", u"" },
    { u"http://foo.0x4", u"" },
    { u"http://foo.0x4.", u"" },
    { u"http://foo.09..", u"" }, // data: "foo.09.."
    { u"http://0999999999999999999/", u"" },
    { u"http://foo.0x", u"" },
    { u"http://foo.0XFfFfFfFfFfFfFfFfFfAcE123", u"" },
    { u"http://\U0001F4A9.123/", u"" },
    { u"https://\u0000y", u"" },
    { u"https://x/\u0000y", u"x" },
    { u"https://x/\?\u0000y", u"x" },
    { u"https://x/\?#\u0000y", u"x" },
    { u"https://\uFFFFy", u"" },
    { u"https://x/\uFFFFy", u"", Reading::EngineRefuses }, // data: "x"
    { u"https://x/\?\uFFFFy", u"x" },
    { u"https://x/\?#\uFFFFy", u"x" },
    { u"https://example.com/\"quoted\"", u"example.com" },
    { u"https://a%C2%ADb/", u"ab" },
    { u"https://\u00AD/", u"" },
    { u"https://%C2%AD/", u"" },
    { u"https://xn--/", u"" }, // data: "xn--"
    { u"http://aa--/", u"" }, // data: "aa--"
    { u"http://a\u2020--/", u"xn--a---kp0a" },
    { u"http://ab--c/", u"ab--c" },
    { u"http://-x/", u"" }, // data: "-x"
    { u"http://-\u2020/", u"xn----xhn" },
    { u"http://-x.xn--zca/", u"" }, // data: "-x.xn--zca"
    { u"http://-x.\u00DF/", u"" }, // data: "-x.xn--zca"
    { u"http://x-.xn--zca/", u"" }, // data: "x-.xn--zca"
    { u"http://x-.\u00DF/", u"" }, // data: "x-.xn--zca"
    { u"http://x..xn--zca/", u"" }, // data: "x..xn--zca"
    { u"http://x..\u00DF/", u"" }, // data: "x..xn--zca"
    { u"http://xn--a/", u"xn--a" },
    { u"http://xn--a.xn--zca/", u"xn--a.xn--zca" },
    { u"http://xn--a.\u00DF/", u"", Reading::EngineRefuses },
    { u"http://xn--ls8h=/", u"" }, // data: "xn--ls8h="
    { u"http://xn--te\u0161la/", u"" },
    { u"http://xn--zca.xn--zca/", u"xn--zca.xn--zca" },
    { u"http://xn--zca.\u00DF/", u"xn--zca.ss" }, // data: "xn--zca.xn--zca"
    { u"http://ab--c.xn--zca/", u"ab--c.xn--zca" },
    { u"http://ab--c.\u00DF/", u"ab--c.ss" }, // data: "ab--c.xn--zca"
    { u"http://\u200D.example/", u"" },
    { u"http://xn--1ug.example/", u"xn--1ug.example" },
    { u"http://\u064Aa/", u"", Reading::EngineRefuses },
    { u"http://xn--a-yoc/", u"xn--a-yoc" },
    { u"http://\u0DC1\u0DCA\u200D\u0DBB\u0DD3/", u"xn--10cl1a0b" }, // data: "xn--10cl1a0b660p"
    { u"http://\u0646\u0627\u0645\u0647\u200C\u0627\u06CC/",
        u"xn--mgba3gch31f" }, // data: "xn--mgba3gch31f060k"
    { u"http://\uFFFD.com/", u"" },
    { u"http://xn--zn7c.com/", u"xn--zn7c.com" },
    { u"http://x01234567890123456789012345678901234567890123456789012345678901x/",
        u"" }, // data: "x01234567890123456789012345678901234567890123456789012345678901x"
    { u"http://x01234567890123456789012345678901234567890123456789012345678901\u2020/",
        u"" }, // data: "xn--x01234567890123456789012345678901234567890123456789012345678901-6963b"
    { u"http://x01234567890123456789012345678901234567890123456789012345678901x.xn--zca/",
        u"" }, // data: "x01234567890123456789012345678901234567890123456789012345678901x.xn--zca"
    { u"http://x01234567890123456789012345678901234567890123456789012345678901x.\u00DF/",
        u"" }, // data: "x01234567890123456789012345678901234567890123456789012345678901x.xn--zca"
    { u"http://"
      u"01234567890123456789012345678901234567890123456789."
      u"01234567890123456789012345678901234567890123456789."
      u"01234567890123456789012345678901234567890123456789."
      u"01234567890123456789012345678901234567890123456789.0123456789012345678901234567890123456789012345678."
      u"x/",
        u"01234567890123456789012345678901234567890123456789."
        u"01234567890123456789012345678901234567890123456789."
        u"01234567890123456789012345678901234567890123456789."
        u"01234567890123456789012345678901234567890123456789."
        u"0123456789012345678901234567890123456789012345678.x" },
    { u"http://"
      u"01234567890123456789012345678901234567890123456789."
      u"01234567890123456789012345678901234567890123456789."
      u"01234567890123456789012345678901234567890123456789."
      u"01234567890123456789012345678901234567890123456789.0123456789012345678901234567890123456789012345678."
      u"xn--zca/",
        u"01234567890123456789012345678901234567890123456789."
        u"01234567890123456789012345678901234567890123456789."
        u"01234567890123456789012345678901234567890123456789."
        u"01234567890123456789012345678901234567890123456789."
        u"0123456789012345678901234567890123456789012345678.xn--zca" },
    { u"http://"
      u"01234567890123456789012345678901234567890123456789."
      u"01234567890123456789012345678901234567890123456789."
      u"01234567890123456789012345678901234567890123456789."
      u"01234567890123456789012345678901234567890123456789.0123456789012345678901234567890123456789012345678."
      u"\u00DF/",
        u"01234567890123456789012345678901234567890123456789."
        u"01234567890123456789012345678901234567890123456789."
        u"01234567890123456789012345678901234567890123456789."
        u"01234567890123456789012345678901234567890123456789."
        u"0123456789012345678901234567890123456789012345678.ss" }, // data:
                                                                   // "01234567890123456789012345678901234567890123456789.01234567890123456789012345678901234567890123456789.01234567890123456789012345678901234567890123456789.01234567890123456789012345678901234567890123456789.0123456789012345678901234567890123456789012345678.xn--zca"
    { u"http://a\u00ADb/", u"ab" },
    { u"http://\u2260/", u"xn--1ch", Reading::RuleBlocks },
    { u"http://\u226E/", u"xn--gdh", Reading::RuleBlocks },
    { u"http://\u226F/", u"xn--hdh", Reading::RuleBlocks },
    { u"http://=\u0338/", u"" }, // data: "xn--1ch"
    { u"http://<\u0338/", u"" }, // data: "xn--gdh"
    { u"http://>\u0338/", u"" }, // data: "xn--hdh"
    { u"http://=\u00AD\u0338/", u"" }, // data: "xn--1ch"
    { u"http://<\u00AD\u0338/", u"" }, // data: "xn--gdh"
    { u"http://>\u00AD\u0338/", u"" }, // data: "xn--hdh"
    { u"http://fa\u00DF.de/", u"fass.de" }, // data: "xn--fa-hia.de"
    { u"http://\u03B2\u03CC\u03BB\u03BF\u03C2.com/", u"xn--nxasmq6b.com" }, // data: "xn--nxasmm1c.com"
    { u"http://\u0DC1\u0DCA\u200D\u0DBB\u0DD3.com/", u"xn--10cl1a0b.com" }, // data: "xn--10cl1a0b660p.com"
    { u"http://\u0646\u0627\u0645\u0647\u200C\u0627\u06CC.com/",
        u"xn--mgba3gch31f.com" }, // data: "xn--mgba3gch31f060k.com"
    { u"http://www.loo\u0138out.net/", u"www.xn--looout-5bb.net" },
    { u"http://\u15EF\u15EF\u15EF.lookout.net/", u"xn--1qeaa.lookout.net" },
    { u"http://www.lookout.\u0441\u043E\u043C/", u"www.lookout.xn--l1adi" },
    { u"http://www\u2025lookout.net/", u"" },
    { u"http://www.lookout\u2027net/", u"www.xn--lookoutnet-406e" },
    { u"http://www.lookout.net\u2A7480/", u"" },
    { u"http://www\u00A0.lookout.net/", u"" },
    { u"http://\u1680lookout.net/", u"" },
    { u"http://\u001Flookout.net/", u"" },
    { u"http://look\u06DDout.net/", u"" },
    { u"http://look\u180Eout.net/", u"" }, // data: "lookout.net"
    { u"http://look\u2060out.net/", u"lookout.net" },
    { u"http://look\uFEFFout.net/", u"lookout.net" },
    { u"http://look\U0001FFFEout.net/", u"" },
    { u"http://look\uFFFAout.net/", u"" },
    { u"http://look\u2FF0out.net/", u"" },
    { u"http://look\u0341out.net/", u"xn--looout-kp7b.net" },
    { u"http://look\u202Eout.net/", u"" },
    { u"http://look\u206Bout.net/", u"" }, // data: "lookout.net"
    { u"http://look\U000E0001out.net/", u"" },
    { u"http://look\U000E0020out.net/", u"" },
    { u"http://look\u05BEout.net/", u"", Reading::EngineRefuses },
    { u"http://B\u00FCcher.de/", u"xn--bcher-kva.de" },
    { u"http://\u2665.net/", u"xn--g6h.net" },
    { u"http://\u0378.net/", u"" },
    { u"http://\u04C0.com/", u"" }, // data: "xn--s5a.com"
    { u"http://\U0002F868.com/", u"" }, // data: "xn--snl.com"
    { u"http://\u2183.com/", u"" }, // data: "xn--r5g.com"
    { u"http://look\u034Fout.net/", u"lookout.net" },
    { u"http://gOoGle.com/", u"google.com" },
    { u"http://\u09DC.com/", u"xn--15b8c.com" },
    { u"http://\u1E9E.com/", u"ss.com" }, // data: "xn--zca.com"
    { u"http://\u1E9E.foo.com/", u"ss.foo.com" }, // data: "xn--zca.foo.com"
    { u"http://-foo.bar.com/", u"" }, // data: "-foo.bar.com"
    { u"http://foo-.bar.com/", u"" }, // data: "foo-.bar.com"
    { u"http://ab--cd.com/", u"ab--cd.com" },
    { u"http://xn--0.com/", u"xn--0.com" },
    { u"http://foo\u0300.bar.com/", u"xn--fo-3ja.bar.com" },
};
